#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "expr/reduction_steps.h"
#include "platform/arithmetic_error.h"

namespace grafyx {

// Whole exponents up to this size, x^2 and x^3 among them, take a quicker way.
inline constexpr double kQuickExponentLimit = 64;

// The exponent as an int when it is a whole number within kQuickExponentLimit.
inline std::optional<int> SmallWholeExponent(double exponent) {
  if (!(std::fabs(exponent) <= kQuickExponentLimit)) return std::nullopt;
  const int e = static_cast<int>(exponent);
  if (e != exponent) return std::nullopt;
  return e;
}

// exp(e ln b) by the library for a base b > 0, as the power rule defines it.
double PositiveBaseLibraryPower(double base, int exponent, bool& undefined);

namespace whole_power_detail {

// The double that exp(e ln b) by the library rounds to, given the power p of a base
// b > 0 to a whole exponent e formed by |e| multiplications and perhaps a reciprocal:
// empty when it might round elsewhere. Let d be p rounded to double, in [2^E, 2^(E+1)),
// and u = 2^(E-63) a unit in p's last place. p is off from b^e by at most |e| u. The
// library's ln b is within 0.8 of its last places (measured), which puts t = e ln b off
// by 1.6|t| of t's units, and rounding t adds |t| more; its exponential is within 1.13
// last places. So its result lies within (|e| + 3|t| + 2.3) u of p, with |t| <= (|E| +
// 1) ln 2. If p is farther than twice that from every point where two doubles meet,
// rounding, being monotonic, takes the library's result to d as well.
inline std::optional<double> CertainlyRounded(long double power, unsigned count) {
  const double rounded = static_cast<double>(power);
  const double rest = static_cast<double>(power - rounded);  // exact: at most 11 bits
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(rounded);
  const int exponent = static_cast<int>(bits >> 52) - 1023;  // rounded > 0
  // Well inside the exponential guard: e^-88 is above 2^-127 and e^88 below 2^127.
  if (exponent < -126 || exponent > 125) return std::nullopt;
  const double half = std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023 - 53) << 52);
  // A power of two has its lower neighbour at half the distance.
  const bool powerOfTwo = (bits & 0x000F'FFFF'FFFF'FFFFU) == 0;
  const double boundary = powerOfTwo ? half / 2 : half;
  const double margin = half * 0x1p-10 * (2 * count + 4.6 + 4.16 * (std::abs(exponent) + 1));
  if (std::fabs(rest) < boundary - margin) return rounded;
  return std::nullopt;
}

// base^2 as the double product, for |base| >= 1e-9, when the power rule is sure to give
// the same double; empty otherwise. The product's exact error comes from Dekker's split
// of base into two halves of 26 bits. The rule rounds base^2 to extended precision first
// for a negative base, which moves it by at most half an extended last place, and goes
// through exp(2 ln b) for a positive one, bounded as in CertainlyRounded: the double is
// taken when the exact square lies farther than that from every point where two doubles
// meet.
inline std::optional<double> QuickSquare(double base) {
  const double square = base * base;
  const double scaled = 134217729.0 * base;  // 2^27 + 1
  const double high = scaled - (scaled - base);
  const double low = base - high;
  const double error = ((high * high - square) + 2 * high * low) + low * low;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(square);
  const int exponent = static_cast<int>(bits >> 52) - 1023;
  // Inside the exponential guard with room to spare, and far from underflow and overflow.
  if (exponent < -126 || exponent > 125) return std::nullopt;
  const double half = std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023 - 53) << 52);
  const bool powerOfTwo = (bits & 0x000F'FFFF'FFFF'FFFFU) == 0;
  const double boundary = powerOfTwo ? half / 2 : half;
  const double units = base < 0 ? 1 : 2 * 2 + 4.6 + 4.16 * (std::abs(exponent) + 1);
  if (std::fabs(error) < boundary - half * 0x1p-10 * units) return square;
  return std::nullopt;
}

}  // namespace whole_power_detail

// PowerRule(base, exponent) for an exponent SmallWholeExponent accepts. A negative base
// gives the same product as the general way, one multiplication at a time (an infinite
// or zero product stays so, so its early stop on one changes nothing); a positive
// base's product stands in for exp(e ln b) where that rounds to the same double.
inline double WholePowerRule(double base, int exponent, bool& undefined) {
  // |base| < 1e-9 in extended precision: no double lies between 1e-9 and the double
  // nearest it, which is above.
  if (std::fabs(base) < 1e-9) {
    if (exponent <= 0) undefined = true;
    return 0;
  }
  if (exponent == 0) return 1;  // exp(0) for a positive base
  if (exponent == 2) {
    if (const std::optional<double> square = whole_power_detail::QuickSquare(base)) return *square;
  }
  const unsigned count = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  const long double magnitude = std::fabs(static_cast<long double>(base));
  long double power = magnitude;
  for (unsigned i = 1; i < count; ++i) power *= magnitude;
  if (base < 0) {
    if (std::isinf(power)) throw ArithmeticError(kOverflowMessage);
    if (count & 1U) power = -power;
    if (exponent < 0) {
      if (power == 0) throw ArithmeticError(kZeroDivideMessage);
      power = 1 / power;
    }
    return RoundedArithmetic(power);
  }
  if (exponent < 0) power = 1 / power;
  if (const std::optional<double> quick = whole_power_detail::CertainlyRounded(power, count)) {
    return *quick;
  }
  return PositiveBaseLibraryPower(base, exponent, undefined);
}

}  // namespace grafyx
