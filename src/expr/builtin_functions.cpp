#include "expr/builtin_functions.h"

#include <array>
#include <cmath>
#include <optional>

#include "expr/stack_value.h"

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
Result ArcSin(long double v, double) {
  if (std::fabs(v + 1) < kNearZero) return -kPi / 2;
  if (std::fabs(v - 1) < kNearZero) return kPi / 2;
  if (-1 < v && v < 1) return std::atan(v / std::sqrt(1 - v * v));
  return std::nullopt;
}

Result ArcCos(long double v, double) {
  if (std::fabs(v + 1) < kNearZero) return kPi;
  if (std::fabs(v - 1) < kNearZero) return 0.0L;
  if (-1 < v && v < 1) return kPi / 2 - std::atan(v / std::sqrt(1 - v * v));
  return std::nullopt;
}

Result Factorial(long double v, double) {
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

Result NthRoot(long double v, double root) {
  const long double r = root;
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

// The other functions, one per name, each working in extended precision.

Result Tan(long double v, double) {
  return std::sin(v) / std::cos(v);
}

Result Atan(long double v, double) {
  return std::atan(v);
}

Result Log(long double v, double) {
  if (v > 0) return std::log(v) / std::log(10.0L);
  return std::nullopt;
}

Result Sqrt(long double v, double) {
  if (std::fabs(v) < kNearZero) return 0.0L;
  if (v <= -kNearZero) return std::nullopt;
  return std::sqrt(v);
}

Result Sqr(long double v, double) {
  if (-kSquareLimit <= v && v <= kSquareLimit) return v * v;
  return std::nullopt;
}

// The greatest integer not above v: INT(-2) is -2, INT(-2.36) is -3.
Result Int(long double v, double) {
  return std::floor(v);
}

Result Round(long double v, double) {
  if (-kRoundLimit <= v && v <= kRoundLimit) return std::rint(v);
  return std::nullopt;
}

Result Trunc(long double v, double) {
  if (-kRoundLimit <= v && v <= kRoundLimit) return std::trunc(v);
  return std::nullopt;
}

// The unit step; just below 0 it has no value.
Result Heaviside(long double v, double) {
  if (v < -kNearZero) return 0.0L;
  if (v < 0) return std::nullopt;
  return 1.0L;
}

// 1 on [0, 1], 0 elsewhere.
Result UnitInterval(long double v, double) {
  return (0 <= v && v <= 1) ? 1.0L : 0.0L;
}

// The Haar wavelet on [0, 1].
Result Haar(long double v, double) {
  if (0 <= v && v < 0.5L) return 1.0L;
  if (0.5L <= v && v <= 1) return -1.0L;
  return 0.0L;
}

// The sine, cosine, exponential and logarithm of the double library, which cost a
// fraction of their extended-precision versions: each result is within one unit in the
// last place of theirs rounded to double. They take a finite argument to a finite
// result.
double SinStep(double v, double, bool&) {
  return std::sin(v);
}

double CosStep(double v, double, bool&) {
  return std::cos(v);
}

double ExpStep(double v, double, bool& undefined) {
  if (v > kExpLimit) {
    undefined = true;
    return 0;
  }
  if (v < -kExpLimit) return 0;
  return std::exp(v);
}

double LnStep(double v, double, bool& undefined) {
  if (v > 0) return std::log(v);
  undefined = true;
  return 0;
}

double AbsStep(double v, double, bool&) {
  return std::fabs(v);
}

template <Result (*function)(long double, double)>
double Rounded(double argument, double root, bool& undefined) {
  const Result result = function(argument, root);
  if (!result) {
    undefined = true;
    return 0;
  }
  return ToStackValue(*result);
}

constexpr FunctionStep StepFor(FunctionName name) {
  switch (name) {
    case FunctionName::Abs: return AbsStep;
    case FunctionName::Atan: return Rounded<Atan>;
    case FunctionName::Tan: return Rounded<Tan>;
    case FunctionName::Cos: return CosStep;
    case FunctionName::Acos: return Rounded<ArcCos>;
    case FunctionName::Exp: return ExpStep;
    case FunctionName::Int: return Rounded<Int>;
    case FunctionName::Ln: return LnStep;
    case FunctionName::Log: return Rounded<Log>;
    case FunctionName::Round: return Rounded<Round>;
    case FunctionName::Sin: return SinStep;
    case FunctionName::Asin: return Rounded<ArcSin>;
    case FunctionName::Sqrt: return Rounded<Sqrt>;
    case FunctionName::Sqr: return Rounded<Sqr>;
    case FunctionName::Trunc: return Rounded<Trunc>;
    case FunctionName::Un: return Rounded<UnitInterval>;
    case FunctionName::Fac: return Rounded<Factorial>;
    case FunctionName::Har: return Rounded<Haar>;
    case FunctionName::Nroot: return Rounded<NthRoot>;
    case FunctionName::U: return Rounded<Heaviside>;
  }
  return nullptr;
}

constexpr std::array<FunctionStep, kFunctionNames.size()> kSteps = [] {
  std::array<FunctionStep, kFunctionNames.size()> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = StepFor(static_cast<FunctionName>(i));
  return steps;
}();

}  // namespace

FunctionStep StepOf(FunctionName name) {
  return kSteps[static_cast<std::size_t>(name)];
}

}  // namespace grafyx
