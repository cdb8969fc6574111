#include "expr/quick_trig.h"

#include <cmath>
#include <optional>

namespace grafyx {

namespace {

// Up to here the library reduces nothing and is fast already.
constexpr long double kQuarterPi = 0.785398163397448309615660845819875721L;
// Well inside the range where the products below are exact; here the reduction's error
// stays far below the margin, and larger arguments are left to the library.
constexpr long double kReduceBelow = 0x1p30L;
constexpr long double kTwoOverPi = 0x517cc1b727220a95p-63L;
// pi/2 in three parts: the first two have at most 32 significant bits, so their products
// with a quadrant count below 2^30 are exact; together they miss pi/2 by under 2^-134.
constexpr long double kHalfPi1 = 0x6487ed51p-30L;
constexpr long double kHalfPi2 = 0x85a308d3p-65L;
constexpr long double kHalfPi3 = 0x98cc51701b839a25p-132L;

enum class Kind { Sin, Cos };

// sin or cos of x by a quick reduction, rounded to double; empty when the result lies
// too near a point where two doubles meet for the rounding to be sure, or |x| is large.
// The reduced argument is off by a few of its own units in the last place plus under
// n * 2^-130; sinl and cosl on [-pi/4, pi/4] and the library's own result are each
// within about one unit. The margin allows many times the sum.
std::optional<double> Reduced(long double x, Kind kind) {
  if (!(std::fabs(x) < kReduceBelow)) return std::nullopt;
  // rint, not nearbyint: nearbyintl saves and restores the whole environment.
  const long double n = std::rint(x * kTwoOverPi);
  const long double r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
  // Quarter turns past the reduced argument; & works on the two's complement of n < 0.
  const int quadrant = (static_cast<int>(n) + (kind == Kind::Cos ? 1 : 0)) & 3;
  long double f = 0;
  switch (quadrant) {
    case 0: f = std::sin(r); break;
    case 1: f = std::cos(r); break;
    case 2: f = -std::sin(r); break;
    default: f = -std::cos(r); break;
  }
  // Rounding is monotonic: if both ends of the interval round to the same double, so
  // does the library's result inside it.
  const long double margin = std::fabs(f) * 0x1p-58L + (std::fabs(n) + 1) * 0x1p-118L;
  const double low = static_cast<double>(f - margin);
  if (low != static_cast<double>(f + margin)) return std::nullopt;
  return low;
}

}  // namespace

double SinRounded(double x) {
  const long double v = x;
  if (std::fabs(v) > kQuarterPi) {
    if (const std::optional<double> quick = Reduced(v, Kind::Sin)) return *quick;
  }
  return static_cast<double>(std::sin(v));
}

double CosRounded(double x) {
  const long double v = x;
  if (std::fabs(v) > kQuarterPi) {
    if (const std::optional<double> quick = Reduced(v, Kind::Cos)) return *quick;
  }
  return static_cast<double>(std::cos(v));
}

}  // namespace grafyx
