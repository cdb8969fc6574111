/*
 * Checks that SIN, COS, EXP and LN, as ApplyFunction computes them, land within one unit in the
 * last place of the long double library result rounded to double. Each case pairs a FunctionName
 * with its extended reference and an argument generator. The generators mix 400 seeded samples per
 * factor-of-four band with points where the function is near zero or at its range ends. The test
 * counts every argument beyond one unit, but reports only the first five.
 */
#include "expr/builtin_functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace grafyx {
namespace {

// How many doubles lie from a to b; both finite and of one sign or zero.
std::int64_t UnitsApart(double a, double b) {
  // Maps each double to an integer that grows with its value, so neighbouring doubles differ by 1.
  // A negative bit pattern becomes min - bits, the negated magnitude; -0.0 and +0.0 both map to 0.
  const auto ordered = [](double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
  };
  // Example: 1.0 and the next double above it are 1 apart.
  const std::int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// One parameter: a name that labels output and test names, the function under test, its long
// double reference and the arguments to try.
struct Accuracy {
  const char* name;
  FunctionName function;
  long double (*extended)(long double);
  std::vector<double> (*arguments)();
};

// Lets gtest print a parameter by its name.
std::ostream& operator<<(std::ostream& os, const Accuracy& a) {
  return os << a.name;
}

// Walks down from `high` in bands [top/4, top), drawing 400 uniform values from each, until top is
// no longer above `low`. The fixed seed makes every run test the same arguments. With `negatives`,
// each value is followed by its negation.
std::vector<double> EveryScale(double low, double high, bool negatives) {
  std::mt19937_64 rng(424242);
  std::vector<double> xs;
  for (double top = high; top > low; top /= 4) {
    std::uniform_real_distribution<double> within(top / 4, top);
    for (int i = 0; i < 400; ++i) {
      const double x = within(rng);
      xs.push_back(x);
      if (negatives) xs.push_back(-x);
    }
  }
  return xs;
}

// Adds k times pi/2 as a double for k in [-2000, 2000], plus the next two doubles above each,
// where sine or cosine is near zero. It also adds a grid of step 0.001 over [-5, 5].
std::vector<double> TrigArguments() {
  std::vector<double> xs = EveryScale(1e-300, 1e300, true);
  for (long k = -2000; k <= 2000; ++k) {
    double x = k * 1.5707963267948966;
    for (int j = 0; j < 3; ++j, x = std::nextafter(x, INFINITY)) xs.push_back(x);
  }
  for (int i = -5000; i <= 5000; ++i) xs.push_back(i * 0.001);
  return xs;
}

// Stays within ±88, since the test asserts that no argument is undefined; includes both zeros and
// the ends.
std::vector<double> ExpArguments() {
  std::vector<double> xs = EveryScale(1e-20, 88, true);
  for (int i = -8800; i <= 8800; ++i) xs.push_back(i * 0.01);
  xs.insert(xs.end(), {0.0, -0.0, 88.0, -88.0, 1.0, -1.0});
  return xs;
}

// Positive arguments only, a fine grid just around 1, where ln is near zero, the smallest
// subnormal and the largest double.
std::vector<double> LogArguments() {
  std::vector<double> xs = EveryScale(1e-300, 1e300, false);
  for (int i = 1; i <= 20000; ++i) xs.push_back(i * 0.001);
  for (double x = 1 - 1e-6; x < 1 + 1e-6; x += 1e-9) xs.push_back(x);
  xs.insert(xs.end(), {1.0, 2.0, 10.0, 4.9e-324, 1.7976931348623157e308});
  return xs;
}

// The long double argument selects the long double overloads, which serve as the reference.
long double ExtendedSin(long double v) {
  return std::sin(v);
}
long double ExtendedCos(long double v) {
  return std::cos(v);
}
long double ExtendedExp(long double v) {
  return std::exp(v);
}
long double ExtendedLog(long double v) {
  return std::log(v);
}

class DoubleLibraryFunction : public ::testing::TestWithParam<Accuracy> {};

// SIN, COS, EXP and LN take the double library's functions for speed: each result must
// stay within one unit in the last place of the extended-precision function's result
// rounded to double.
TEST_P(DoubleLibraryFunction, StaysWithinOneUnitOfTheExtendedResult) {
  const Accuracy& a = GetParam();
  int beyond = 0;
  for (double x : a.arguments()) {
    bool undefined = false;
    const double got = ApplyFunction(a.function, x, 0, undefined);
    ASSERT_FALSE(undefined) << a.name << "(" << x << ")";
    // The reference, rounded once to double.
    const double want = static_cast<double>(a.extended(x));
    // Counts every miss, but adds a failure only for the first five, to keep output short.
    if (UnitsApart(got, want) > 1 && ++beyond <= 5) {
      ADD_FAILURE() << a.name << "(" << x << ") = " << got << ", extended " << want;
    }
  }
  EXPECT_EQ(beyond, 0);
}

// The name generator labels each instance by its function, such as SIN.
INSTANTIATE_TEST_SUITE_P(
    Functions, DoubleLibraryFunction,
    ::testing::Values(Accuracy{"SIN", FunctionName::Sin, ExtendedSin, TrigArguments},
                      Accuracy{"COS", FunctionName::Cos, ExtendedCos, TrigArguments},
                      Accuracy{"EXP", FunctionName::Exp, ExtendedExp, ExpArguments},
                      Accuracy{"LN", FunctionName::Ln, ExtendedLog, LogArguments}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafyx
