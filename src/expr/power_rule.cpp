#include "expr/power_rule.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "expr/stack_value.h"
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

// b^count by repeated squaring, for count >= 0.
long double WholePower(long double b, unsigned count) {
  long double power = 1.0L;
  for (;;) {
    if (count & 1U) power *= b;
    count >>= 1U;
    if (count == 0) return power;
    b *= b;
  }
}

// A negative base to a small whole exponent: the same product as Power below, one
// multiplication at a time, without its tests in extended precision. An
// infinite or zero product stays so to the end, so the general way's early stop on
// one changes nothing.
long double NegativeBaseWholePower(long double b, int e) {
  if (e == 0) return 1.0L;
  const unsigned count = static_cast<unsigned>(e < 0 ? -e : e);
  const long double magnitude = -b;
  long double product = 1.0L;
  for (unsigned i = 0; i < count; ++i) product *= magnitude;
  if (std::isinf(product)) throw ArithmeticError(kOverflowMessage);
  if (count & 1U) product = -product;
  if (e > 0) return product;
  if (product == 0.0L) throw ArithmeticError(kZeroDivideMessage);
  return 1.0L / product;
}

// The fields of an x87 extended double: the 64-bit significand, whose top bit is the
// integer bit, and the exponent, biased by 16383, under the sign bit.
struct ExtendedFields {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
};

ExtendedFields FieldsOf(long double v) {
  ExtendedFields fields;
  std::memcpy(&fields.significand, &v, sizeof fields.significand);
  std::memcpy(&fields.signAndExponent, reinterpret_cast<const char*>(&v) + 8,
              sizeof fields.signAndExponent);
  return fields;
}

// exp(e ln b) rounded to double for a base b > 0 and a whole exponent e, without the
// library's logarithm and exponential, which cost many times more than the product:
// empty when the result might round differently from theirs.
// The power p formed here lies in [2^k, 2^(k+1)); u is a unit in its last place
// (2^(k-63)). p is off from b^e by at most |e| u. The library's ln b is within 0.8 of
// its last places (measured), which puts t = e ln b off by 1.6|t| of t's units, and
// rounding t adds |t| more; its exponential is within 1.13 last places. So its result
// is within (|e| + 3|t| + 2.3) u of p, and |t| <= (|k| + 1) ln 2. The margin allows
// twice that, and p is rounded to double only when no point where two doubles meet
// (the last 11 bits of the significand at 0x400) lies within the margin: rounding is
// monotonic, so the library's result then rounds to the same double. A margin of 512 u
// or more would reach past the points next to a power of two; those go to the library.
std::optional<double> QuickWholePower(long double b, int e) {
  const unsigned count = static_cast<unsigned>(e < 0 ? -e : e);
  long double power = WholePower(b, count);
  if (e < 0) power = 1.0L / power;
  const ExtendedFields fields = FieldsOf(power);
  const int k = (fields.signAndExponent & 0x7FFF) - 16383;
  // Well inside the exponential guard: e^-88 is above 2^-127 and e^88 below 2^127.
  if (k < -126 || k > 125) return std::nullopt;
  const int margin = 2 * static_cast<int>(count) + 5 * (std::abs(k) + 1) + 6;
  const int below = static_cast<int>(fields.significand & 0x7FF);
  if (margin >= 0x200 || std::abs(below - 0x400) <= margin) return std::nullopt;
  return static_cast<double>(power);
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

std::optional<int> SmallWholeExponent(double exponent) {
  if (!(std::fabs(exponent) <= kQuickExponentLimit)) return std::nullopt;
  const int e = static_cast<int>(exponent);
  if (e != exponent) return std::nullopt;
  return e;
}

double WholePowerRule(double base, int exponent, bool& undefined) {
  const long double b = base;
  if (-kNearZero < b && b < kNearZero) {
    if (exponent <= 0) undefined = true;
    return 0;
  }
  if (b > 0.0L) {
    if (const std::optional<double> quick = QuickWholePower(b, exponent)) return *quick;
    return Rounded(PositiveBasePower(b, exponent), undefined);
  }
  return ToStackValue(NegativeBaseWholePower(b, exponent));
}

double PowerRule(double base, double exponent, bool& undefined) {
  if (const std::optional<int> whole = SmallWholeExponent(exponent)) {
    return WholePowerRule(base, *whole, undefined);
  }
  return Rounded(Power(base, exponent), undefined);
}

}  // namespace grafyx
