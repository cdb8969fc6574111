#include "expr/power_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

namespace grafyx {
namespace {

// A positive base's power as the rule defines it: 0 for a base near 0 (no value for an
// exponent that is not positive), otherwise exp(e ln b) in extended precision, no value
// outside the exponential guard.
std::optional<double> LibraryPower(double base, double exponent) {
  if (base < 1e-9) return exponent > 0 ? std::optional<double>(0) : std::nullopt;
  const long double t = exponent * std::log(static_cast<long double>(base));
  if (t < -88.0L || t > 88.0L) return std::nullopt;
  return static_cast<double>(std::exp(t));
}

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

// Whole exponents of a positive base take a quicker way than the library's logarithm
// and exponential; it must round to the same double every time, and leave the guard's
// verdict alone. Bases at every scale, near 1, whole and at the edges of the guard.
TEST(PowerRulePositiveBase, WholeExponentsGiveTheLibrarysDouble) {
  std::mt19937_64 rng(20250101);
  std::uniform_real_distribution<double> unit(0, 1);
  int mismatches = 0;
  int undefinedCount = 0;
  auto check = [&](double base, int exponent) {
    bool undefined = false;
    const double got = PowerRule(base, exponent, undefined);
    const std::optional<double> want = LibraryPower(base, exponent);
    const bool same = want ? !undefined && Bits(got) == Bits(*want) : undefined && got == 0;
    if (!want) ++undefinedCount;
    if (!same && ++mismatches <= 5) {
      ADD_FAILURE() << std::hexfloat << base << " ^ " << exponent << " gave " << got;
    }
  };
  for (int exponent = -66; exponent <= 66; ++exponent) {
    const double reach = exponent == 0 ? 1 : 95.0 / std::abs(exponent);  // ln b beyond the guard
    for (int i = 0; i < 6000; ++i) check(std::exp((2 * unit(rng) - 1) * reach), exponent);
    for (int i = 0; i < 2000; ++i) check(1 + (2 * unit(rng) - 1) * 1e-3, exponent);
    for (int whole = 1; whole <= 20; ++whole) check(whole, exponent);
    if (exponent != 0) {
      // Around the guard: ln b just inside and just outside 88 / |e|.
      const double edge = std::exp(88.0 / std::abs(exponent));
      for (int j = -40; j <= 40; ++j) {
        check(edge * (1 + j * 1e-15), exponent);
        check(1 / (edge * (1 + j * 1e-15)), exponent);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(undefinedCount, 50000) << "the sample must reach beyond the guard";
}

// A negative base's whole powers are products formed one multiplication at a time in
// extended precision, then rounded to double; squares take the double product where
// that rounds the same. Random significands put some squares within an extended last
// place of a point where two doubles meet, where the two roundings part.
TEST(PowerRuleNegativeBase, WholeExponentsGiveTheExtendedProduct) {
  std::mt19937_64 rng(31337);
  std::uniform_real_distribution<double> unit(1, 2);
  std::uniform_int_distribution<int> scale(-29, 60);  // beyond the near-zero band
  int mismatches = 0;
  for (int i = 0; i < 2'000'000; ++i) {
    const double base = -std::ldexp(unit(rng), scale(rng));
    for (int exponent : {2, 3, -2}) {
      long double product = 1;
      for (int k = 0; k < std::abs(exponent); ++k) product *= -static_cast<long double>(base);
      if (exponent % 2 != 0) product = -product;
      if (exponent < 0) product = 1 / product;
      bool undefined = false;
      const double got = PowerRule(base, exponent, undefined);
      if (Bits(got) != Bits(static_cast<double>(product)) && ++mismatches <= 5) {
        ADD_FAILURE() << std::hexfloat << base << " ^ " << exponent << " gave " << got;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PowerRulePositiveBase, ExactPowersStayExact) {
  struct Case {
    double base, exponent, power;
  };
  for (const Case& c :
       {Case{2, 3, 8}, Case{2, 9, 512}, Case{10, 2, 100}, Case{5, 3, 125}, Case{3, -2, 1.0 / 9},
        Case{0.5, -3, 8}, Case{7, 0, 1}, Case{1, 64, 1}, Case{2, 0.5, std::sqrt(2.0)}}) {
    bool undefined = false;
    EXPECT_EQ(PowerRule(c.base, c.exponent, undefined), c.power) << c.base << "^" << c.exponent;
    EXPECT_FALSE(undefined);
  }
}

}  // namespace
}  // namespace grafyx
