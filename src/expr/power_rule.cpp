#include "expr/power_rule.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "expr/stack_value.h"
#include "expr/whole_power.h"
#include "platform/arithmetic_error.h"

namespace grafyx {

namespace {

constexpr long double kNearZero = 1e-9L;
constexpr long double kExpLimit = 88.0L;
// Up to this many factors the product is formed one multiplication at a time; beyond
// it the same product comes from powl, which is equal to within rounding and takes no
// time for exponents such as 1e300.
constexpr long double kMaxLoopFactors = 4096.0L;

// |b| ^ count for an integral count >= 1, rounded at each step like the loop would be.
long double RepeatedProduct(long double magnitude, long double count) {
  if (count > kMaxLoopFactors) return std::pow(magnitude, count);
  long double product = 1.0L;
  for (long double i = 0; i < count; ++i) {
    product *= magnitude;
    if (std::isinf(product) || product == 0.0L) break;
  }
  return product;
}

// exp(e ln b) for a positive base, no value outside the exponential guard.
std::optional<long double> PositiveBasePower(long double b, long double e) {
  const long double t = e * std::log(b);
  if (t < -kExpLimit || t > kExpLimit) return std::nullopt;
  return std::exp(t);
}

double Rounded(const std::optional<long double>& power, bool& undefined) {
  if (!power) {
    undefined = true;
    return 0;
  }
  return ToStackValue(*power);
}

// Any exponent that is not a small whole number.
std::optional<long double> Power(double base, double exponent) {
  const long double b = base;
  const long double e = exponent;
  if (-kNearZero < b && b < kNearZero) {
    // 0^e is 0 for positive e; 0^0 and 0^-1 have no value.
    if (e <= 0.0L) return std::nullopt;
    return 0.0L;
  }
  if (b > 0.0L) return PositiveBasePower(b, e);
  // rint rounds as nearbyint does, in one instruction; nearbyintl saves and restores
  // the whole floating-point environment around it, which costs more than the power.
  const long double n = std::rint(e);
  if (std::fabs(e - n) > kNearZero) return std::nullopt;
  if (n == 0.0L) return 1.0L;
  const long double count = std::fabs(n);
  // Every long double of 2^64 or more is even; below that, count is a whole number that
  // an unsigned 64-bit integer holds exactly.
  const bool odd =
      count < 18446744073709551616.0L && (static_cast<std::uint64_t>(count) & 1U) == 1U;
  long double product = RepeatedProduct(-b, count);
  if (std::isinf(product)) throw ArithmeticError(kOverflowMessage);
  if (odd) product = -product;
  if (n > 0.0L) return product;
  if (product == 0.0L) throw ArithmeticError(kZeroDivideMessage);
  return 1.0L / product;
}

}  // namespace

double PositiveBaseLibraryPower(double base, int exponent, bool& undefined) {
  return Rounded(PositiveBasePower(base, exponent), undefined);
}

double PowerRule(double base, double exponent, bool& undefined) {
  if (const std::optional<int> whole = SmallWholeExponent(exponent)) {
    return WholePowerRule(base, *whole, undefined);
  }
  return Rounded(Power(base, exponent), undefined);
}

}  // namespace grafyx
