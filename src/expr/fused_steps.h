#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "expr/builtin_functions.h"
#include "expr/reduction_steps.h"
#include "expr/whole_power.h"

namespace grafyx {

// The sum, difference, product and quotient steps worked out in doubles, with the same
// bits as the extended-precision steps of reduction_steps.h but without the trip through
// the x87 unit. The double r nearest the exact result v = r + e is also what the
// extended step gives, unless rounding v to extended precision first lands it on a
// point where two doubles meet: that needs |e| within an extended last place of half a
// double last place of r. Such rare results, and those near the ends of the double
// range, go the extended way. The error e is exact: a two-sum for sums, and for
// products and quotients one fused multiply-add, which the compiled form uses where the
// processor has one.
namespace fused_detail {

// Half a last place of r (a quarter when r is a power of two, whose lower neighbour is
// nearer): where |e| stops being certain to round to r. Zero where the fast way does not
// apply: r beyond 2^1022 or not finite, or below 2^-943, where the error of a product or
// a quotient could fall into the subnormals and lose bits.
inline double Boundary(double r) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(r);
  const std::uint64_t exponentField = (bits >> 52) & 0x7FF;
  if (exponentField < 80 || exponentField > 2045) return 0;
  const double half = std::bit_cast<double>((exponentField - 53) << 52);
  return (bits & 0x000F'FFFF'FFFF'FFFFU) == 0 ? half / 2 : half;
}

// r is certainly the extended step's result when |e| stays below the boundary by 2^-9
// of it, room for the extended rounding and for the rounding of e itself.
inline bool Certain(double r, double e) {
  const double boundary = Boundary(r);
  return std::fabs(e) < boundary - boundary * 0x1p-9;
}

// With e exact, |e| at the boundary itself also leaves r: the exact value then has at
// most 55 bits, which extended precision holds, so both ways round the same tie to even.
inline bool CertainWithExactError(double r, double e) {
  const double boundary = Boundary(r);
  const double distance = std::fabs(e);
  return boundary > 0 && (distance < boundary - boundary * 0x1p-9 || distance == boundary);
}

// The exact sum or difference of two doubles whose exponents lie at most 10 apart has at
// most 64 bits: extended precision holds it, and its one rounding is the double one.
inline bool NearExponents(double left, double right) {
  const auto field = [](double v) {
    return static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF);
  };
  return static_cast<unsigned>(field(left) - field(right) + 10) <= 20U;
}

// The exact product has at most 64 bits when one factor has at most 11 significant bits,
// as the small whole numbers and halves of a text do.
inline bool ShortFactor(double left, double right) {
  constexpr std::uint64_t kLow42 = (std::uint64_t{1} << 42) - 1;
  return (std::bit_cast<std::uint64_t>(left) & kLow42) == 0 ||
         (std::bit_cast<std::uint64_t>(right) & kLow42) == 0;
}

}  // namespace fused_detail

[[gnu::always_inline]] inline double FusedSum(double left, double right) {
  const double sum = left + right;
  if (fused_detail::NearExponents(left, right) && !std::isinf(sum)) [[likely]] {
    return sum;
  }
  const double rightPart = sum - left;
  const double error = (left - (sum - rightPart)) + (right - rightPart);
  if (fused_detail::CertainWithExactError(sum, error)) {
    return sum;
  }
  return SumStep(left, right);
}

[[gnu::always_inline]] inline double FusedDifference(double left, double right) {
  // The two-sum of left and -right, which is exact.
  const double difference = left - right;
  if (fused_detail::NearExponents(left, right) && !std::isinf(difference)) [[likely]] {
    return difference;
  }
  const double rightPart = difference - left;
  const double error = (left - (difference - rightPart)) + (-right - rightPart);
  if (fused_detail::CertainWithExactError(difference, error)) {
    return difference;
  }
  return DifferenceStep(left, right);
}

[[gnu::always_inline]] inline double FusedProduct(double left, double right) {
  const double product = left * right;
  if (fused_detail::ShortFactor(left, right) && !std::isinf(product)) [[likely]] {
    return product;
  }
  const double error = __builtin_fma(left, right, -product);
  if (fused_detail::CertainWithExactError(product, error)) {
    return product;
  }
  return ProductStep(left, right);
}

// The remainder left - q * right is exact, and over `right` it is e to within a last
// place of its own. A dividend below 2^-943 could make the remainder subnormal.
[[gnu::always_inline]] inline double FusedQuotient(double left, double right, bool& undefined) {
  if (right == 0) {
    undefined = true;
    return 0;
  }
  const double quotient = left / right;
  const double error = __builtin_fma(-quotient, right, left) / right;
  if (std::fabs(left) >= 0x1p-943 && fused_detail::Certain(quotient, error)) [[likely]] {
    return quotient;
  }
  return QuotientStep(left, right, undefined);
}

// WholePowerRule for exponents 2 to 8, as a product of doubles whose error is carried
// along closely enough (each step's own error exact from a fused multiply-add). The
// extended loop's product lies within (e - 1) extended last places of the exact power,
// and the carried error within far less; so where the exact power is farther from every
// point where two doubles meet than the bound of whole_power_detail::CertainlyRounded
// plus e such places, the product is the double that both the extended rounding and
// CertainlyRounded give (a negative base needs only the e places, as the rule rounds
// its extended product). Elsewhere the rule takes its own way.
[[gnu::always_inline]] inline double FusedWholePower(double base, int exponent, bool& undefined) {
  const double magnitude = std::fabs(base);
  if (exponent >= 2 && exponent <= 8 && magnitude >= 1e-9) {
    double power = magnitude;
    double error = 0;
    for (int i = 1; i < exponent; ++i) {
      const double product = power * magnitude;
      error = __builtin_fma(power, magnitude, -product) + error * magnitude;
      power = product;
    }
    // The double nearest power + error, and what is left of the error beside it.
    const double nearest = power + error;
    error -= nearest - power;
    power = nearest;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(power);
    const int binade = static_cast<int>(bits >> 52) - 1023;
    if (binade >= -126 && binade <= 125) {
      const double half =
          std::bit_cast<double>(static_cast<std::uint64_t>(binade + 1023 - 53) << 52);
      const double boundary = (bits & 0x000F'FFFF'FFFF'FFFFU) == 0 ? half / 2 : half;
      // A negative base's power is the extended product rounded, with no library to
      // agree with: its margin covers the extended product's own rounding alone.
      const double places =
          base < 0 ? exponent + 1 : 3 * exponent + 5 + 4.16 * (std::abs(binade) + 1);
      const double margin = half * 0x1p-10 * places;
      if (std::fabs(error) < boundary - margin) [[likely]] {
        return base < 0 && (exponent & 1) != 0 ? -power : power;
      }
    }
  }
  return WholePowerRule(base, exponent, undefined);
}

// SQRT: 0 within 1e-9 of 0, no value below -1e-9, else the extended root rounded. The
// remainder v - s^2 of the double root s is exact, and over 2s it is the root's error
// to within a last place of its own; near a meeting point the function takes its own way.
[[gnu::always_inline]] inline double FusedSqrt(double v, double root, bool& undefined,
                                               FunctionStep extendedSqrt) {
  // The double comparisons that agree with those against 1e-9 in extended precision.
  constexpr long double kNearZero = 1e-9L;
  constexpr double kNear = static_cast<double>(kNearZero);
  constexpr bool kNearAbove = static_cast<long double>(kNear) > kNearZero;
  const double magnitude = std::fabs(v);
  const bool nearZero = kNearAbove ? magnitude < kNear : magnitude <= kNear;
  if (!nearZero && v > 0) {
    const double s = std::sqrt(v);
    const double error = __builtin_fma(-s, s, v) / (2 * s);
    if (fused_detail::Certain(s, error)) [[likely]] {
      return s;
    }
  }
  return extendedSqrt(v, root, undefined);
}

}  // namespace grafyx
