#include "expr/builtin_functions.h"

#include <cmath>

#include "expr/quick_trig.h"

namespace grafyx {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kNearZero = 1e-9L;
constexpr long double kExpLimit = 88.0L;
constexpr long double kRoundLimit = 1e9L;
constexpr long double kSquareLimit = 1e18L;
constexpr long double kFactorialLimit = 200.0L;
// Below this argument the factorial is the exact product; from it on, Stirling.
constexpr long double kExactFactorialBelow = 14.0L;

using Result = std::optional<long double>;

// Rounding to a whole number uses rint, not nearbyint: the same value in the same
// rounding mode, without nearbyintl's costly save and restore of the environment.

// arcsin through arctan; the ends of the domain are matched with a tolerance.
Result ArcSin(long double v) {
  if (std::fabs(v + 1) < kNearZero) return -kPi / 2;
  if (std::fabs(v - 1) < kNearZero) return kPi / 2;
  if (-1 < v && v < 1) return std::atan(v / std::sqrt(1 - v * v));
  return std::nullopt;
}

Result ArcCos(long double v) {
  if (std::fabs(v + 1) < kNearZero) return kPi;
  if (std::fabs(v - 1) < kNearZero) return 0.0L;
  if (-1 < v && v < 1) return kPi / 2 - std::atan(v / std::sqrt(1 - v * v));
  return std::nullopt;
}

Result Factorial(long double v) {
  if (v < 0 || v > kFactorialLimit) return std::nullopt;
  const long double n = std::rint(v);
  if (n == 0) return 1.0L;
  if (v < kExactFactorialBelow) {
    long double product = 1;
    for (long double i = 2; i <= n; ++i) product *= i;
    return product;
  }
  // Stirling's formula with two correction terms.
  return std::sqrt(2 * kPi * n) * std::exp(n * (std::log(n) - 1)) *
         (1 + 1 / (12 * n) + 1 / (288 * n * n));
}

Result NthRoot(long double v, long double r) {
  if (r <= 0) return std::nullopt;
  const long double m = std::rint(r);
  const bool odd = std::fmod(m, 2.0L) != 0;
  if (odd) {
    if (v < 0) return -std::exp(std::log(-v) / r);
    if (v == 0) return 0.0L;
    return std::exp(std::log(v) / r);
  }
  if (std::fabs(v) < kNearZero) return 0.0L;
  if (v > 0) return std::exp(std::log(v) / r);
  return std::nullopt;
}

}  // namespace

std::optional<long double> ApplyFunction(FunctionName name, double argument, double root) {
  const long double v = argument;
  switch (name) {
    case FunctionName::Abs: return std::fabs(v);
    // Already rounded to double, as the caller keeps the result.
    case FunctionName::Sin: return SinRounded(argument);
    case FunctionName::Cos: return CosRounded(argument);
    case FunctionName::Tan: return std::sin(v) / std::cos(v);
    case FunctionName::Atan: return std::atan(v);
    case FunctionName::Asin: return ArcSin(v);
    case FunctionName::Acos: return ArcCos(v);
    case FunctionName::Exp:
      if (v > kExpLimit) return std::nullopt;
      if (v < -kExpLimit) return 0.0L;
      return std::exp(v);
    case FunctionName::Ln:
      if (v > 0) return std::log(v);
      return std::nullopt;
    case FunctionName::Log:
      if (v > 0) return std::log(v) / std::log(10.0L);
      return std::nullopt;
    case FunctionName::Sqrt:
      if (std::fabs(v) < kNearZero) return 0.0L;
      if (v <= -kNearZero) return std::nullopt;
      return std::sqrt(v);
    case FunctionName::Sqr:
      if (-kSquareLimit <= v && v <= kSquareLimit) return v * v;
      return std::nullopt;
    case FunctionName::Int:
      // The greatest integer not above v: INT(-2) is -2, INT(-2.36) is -3.
      return std::floor(v);
    case FunctionName::Round:
      if (-kRoundLimit <= v && v <= kRoundLimit) return std::rint(v);
      return std::nullopt;
    case FunctionName::Trunc:
      if (-kRoundLimit <= v && v <= kRoundLimit) return std::trunc(v);
      return std::nullopt;
    case FunctionName::Fac: return Factorial(v);
    case FunctionName::U:
      if (v < -kNearZero) return 0.0L;
      if (v < 0) return std::nullopt;
      return 1.0L;
    case FunctionName::Un: return (0 <= v && v <= 1) ? 1.0L : 0.0L;
    case FunctionName::Har:
      if (0 <= v && v < 0.5L) return 1.0L;
      if (0.5L <= v && v <= 1) return -1.0L;
      return 0.0L;
    case FunctionName::Nroot: return NthRoot(v, root);
  }
  return std::nullopt;
}

}  // namespace grafyx
