#include "expr/fused_steps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "expr/builtin_functions.h"
#include "expr/power_rule.h"
#include "platform/arithmetic_error.h"

namespace grafyx {
namespace {

// One step's outcome: its bits and flag, or the message it ended with.
std::string Outcome(const std::function<double(bool&)>& step) {
  try {
    bool undefined = false;
    const double value = step(undefined);
    return std::to_string(std::bit_cast<std::uint64_t>(value)) + (undefined ? " undefined" : "");
  } catch (const ArithmeticError& e) {
    return e.what();
  }
}

// Operands over many binades, with the low bits random, so that about one result in two
// thousand falls where rounding twice differs from rounding once.
double RandomOperand(std::mt19937_64& random, int lowestBinade, int highestBinade) {
  std::uniform_int_distribution<int> binade(lowestBinade, highestBinade);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  const double magnitude = std::ldexp(mantissa(random), binade(random));
  return (random() & 1U) != 0 ? -magnitude : magnitude;
}

struct BinaryPair {
  const char* name;
  std::function<double(double, double, bool&)> fused;
  std::function<double(double, double, bool&)> extended;
  std::function<double(double, double)> once;  // rounded once, in doubles
};

const std::vector<BinaryPair>& BinaryPairs() {
  static const std::vector<BinaryPair> pairs = {
      {"sum", [](double l, double r, bool&) { return FusedSum(l, r); },
       [](double l, double r, bool&) { return SumStep(l, r); },
       [](double l, double r) { return l + r; }},
      {"difference", [](double l, double r, bool&) { return FusedDifference(l, r); },
       [](double l, double r, bool&) { return DifferenceStep(l, r); },
       [](double l, double r) { return l - r; }},
      {"product", [](double l, double r, bool&) { return FusedProduct(l, r); },
       [](double l, double r, bool&) { return ProductStep(l, r); },
       [](double l, double r) { return l * r; }},
      {"quotient", [](double l, double r, bool& u) { return FusedQuotient(l, r, u); },
       [](double l, double r, bool& u) { return QuotientStep(l, r, u); },
       [](double l, double r) { return l / r; }},
  };
  return pairs;
}

// Random operands: the fused steps give the extended steps' bits, and the sample does
// reach results where the plain double operation would not.
TEST(FusedSteps, GiveTheExtendedStepsBitsWhereRoundingOnceWouldNot) {
  for (const BinaryPair& pair : BinaryPairs()) {
    std::mt19937_64 random(20261217);
    int roundedOnceDiffers = 0;
    for (int i = 0; i < 400000; ++i) {
      const double left = RandomOperand(random, -40, 40);
      double right = RandomOperand(random, -40, 40);
      if (i % 3 == 1) {
        // Just too far apart in size for the exact sum to fit in extended precision.
        right = std::ldexp(right, std::ilogb(left) - std::ilogb(right) - 11 - (i / 3) % 6);
      } else if (i % 3 == 2) {
        // A factor of 11 to 14 significant bits, just past the products that fit.
        const int bits = 11 + (i / 3) % 4;
        right = std::ldexp(std::round(std::ldexp(right, bits - 1 - std::ilogb(right))),
                           std::ilogb(right) - bits + 1);
      }
      const std::string extended = Outcome([&](bool& u) { return pair.extended(left, right, u); });
      ASSERT_EQ(Outcome([&](bool& u) { return pair.fused(left, right, u); }), extended)
          << pair.name << " of " << left << " and " << right;
      if (std::to_string(std::bit_cast<std::uint64_t>(pair.once(left, right))) != extended) {
        ++roundedOnceDiffers;
      }
    }
    EXPECT_GT(roundedOnceDiffers, 20) << pair.name;
  }
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

// The ends of the range, zeros, exact ties and results that rounding twice moves.
TEST(FusedSteps, AgreeAtTheEdges) {
  const std::vector<std::pair<double, double>> operands = {
      {1.0, 0x1p-53 + 0x1p-65},  // twice: 1; once: 1 + 2^-52
      {1.0, 0x1p-53},            // an exact tie: 1 both ways
      {1.0, -0x1p-54},
      {1.0 + 0x1p-27, 1.0 + 0x1p-26 + 0x1p-38},
      {0.0, -0.0},
      {-0.0, -0.0},
      {3.0, 3.0},
      {kMax, kMax},
      {kMax, -kMax},
      {kMax, 0.5},
      {kMax, 2.0},
      {1e-300, 1e-300},
      {1e-300, -1e-20},
      {kTrueMin, 0.5},
      {kTrueMin, kTrueMin},
      {0x1p-943, 3.0},
      {0x1p-1000, 1.0 / 3},
      {1.0, 0.0},
      {0x1p1022, 1.5},
      {1e308, -1e-308},
  };
  for (const BinaryPair& pair : BinaryPairs()) {
    for (const auto& [left, right] : operands) {
      for (const std::pair<double, double>& order :
           {std::pair{left, right}, std::pair{right, left}}) {
        const double l = order.first;
        const double r = order.second;
        EXPECT_EQ(Outcome([&](bool& u) { return pair.fused(l, r, u); }),
                  Outcome([&](bool& u) { return pair.extended(l, r, u); }))
            << pair.name << " of " << l << " and " << r;
      }
    }
  }
}

// Whole powers from 2 to 8 of bases of every size and sign, the library's way for a
// positive base included.
TEST(FusedSteps, WholePowersGiveTheRulesBits) {
  std::mt19937_64 random(17122026);
  std::vector<double> bases = {1e-9, -1e-9, 9.99e-10, 1.0, -1.0, 2.0, 0.5, 3.0, -3.0, 1e38, 1e39};
  for (int i = 0; i < 60000; ++i) bases.push_back(RandomOperand(random, -30, 30));
  for (int i = -500; i <= 500; ++i) bases.push_back(-5 + i * 0.01);
  for (int exponent = 2; exponent <= 8; ++exponent) {
    for (double base : bases) {
      ASSERT_EQ(Outcome([&](bool& u) { return FusedWholePower(base, exponent, u); }),
                Outcome([&](bool& u) { return WholePowerRule(base, exponent, u); }))
          << base << "^" << exponent;
    }
  }
}

TEST(FusedSteps, SquareRootsGiveTheFunctionsBits) {
  const FunctionStep sqrtStep = StepOf(FunctionName::Sqrt);
  std::mt19937_64 random(1712);
  std::vector<double> arguments = {0.0,  -0.0,     1e-9, -1e-9, std::nextafter(1e-9, 0.0),
                                   2.0,  0x1p-900, kMax, 4.0,   std::nextafter(1e-9, 1.0),
                                   -4.0, -2e-9,    1e-8, 0.25,  std::nextafter(-1e-9, 0.0)};
  for (int i = 0; i < 200000; ++i) arguments.push_back(std::fabs(RandomOperand(random, -60, 60)));
  for (double v : arguments) {
    ASSERT_EQ(Outcome([&](bool& u) { return FusedSqrt(v, 1, u, sqrtStep); }),
              Outcome([&](bool& u) { return sqrtStep(v, 1, u); }))
        << "sqrt(" << v << ")";
  }
}

}  // namespace
}  // namespace grafyx
