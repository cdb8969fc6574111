#include "expr/quick_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace grafyx {
namespace {

double SinReference(double x) {
  return static_cast<double>(std::sin(static_cast<long double>(x)));
}
double CosReference(double x) {
  return static_cast<double>(std::cos(static_cast<long double>(x)));
}

std::uint64_t Bits(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// Counts arguments whose quick result differs from the reference in any bit (the sign
// of zero included), and reports the first few.
int Mismatches(const std::vector<double>& xs) {
  int mismatches = 0;
  for (double x : xs) {
    const bool sinDiffers = Bits(SinRounded(x)) != Bits(SinReference(x));
    const bool cosDiffers = Bits(CosRounded(x)) != Bits(CosReference(x));
    if (sinDiffers || cosDiffers) {
      if (++mismatches <= 5) ADD_FAILURE() << "x = " << x << (sinDiffers ? " sin" : " cos");
    }
  }
  return mismatches;
}

struct Sample {
  const char* name;
  std::vector<double> (*make)();
};

std::ostream& operator<<(std::ostream& os, const Sample& s) {
  return os << s.name;
}

std::vector<double> DenseGrid() {
  std::vector<double> xs;
  for (int i = -200000; i <= 200000; ++i) xs.push_back(i * 5e-5);
  return xs;
}

// The doubles nearest to multiples of pi/2 and their neighbours, where the reduced
// argument is smallest and its error matters most.
std::vector<double> NearQuarterTurns() {
  std::vector<double> xs;
  for (long k = -20000; k <= 20000; ++k) {
    double x = std::nextafter(std::nextafter(k * 1.5707963267948966, -INFINITY), -INFINITY);
    for (int j = 0; j < 5; ++j, x = std::nextafter(x, INFINITY)) xs.push_back(x);
  }
  return xs;
}

// Random doubles at every scale, up to the largest, past where the quick reduction
// gives way to the library's.
std::vector<double> EveryScale() {
  std::mt19937_64 rng(20240611);
  std::vector<double> xs;
  for (double range = 1; range < 1e300; range *= 8) {
    std::uniform_real_distribution<double> uniform(-range, range);
    for (int i = 0; i < 2000; ++i) xs.push_back(uniform(rng));
  }
  return xs;
}

std::vector<double> Landmarks() {
  return {0.0,
          -0.0,
          0.7853981633974483,
          0.7853981633974484,
          1.5707963267948966,
          3.0,
          -3.0,
          3.141592653589793,
          1e5,
          1e6,
          1e9,
          1e15,
          -1e15,
          1e22,
          1e300,
          0x1p30,
          -0x1p30,
          std::nextafter(0x1p30, 0.0),
          4.9e-324,
          1.7976931348623157e308};
}

class QuickTrig : public ::testing::TestWithParam<Sample> {};

TEST_P(QuickTrig, RoundsLikeTheLibrarysExtendedResult) {
  EXPECT_EQ(Mismatches(GetParam().make()), 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, QuickTrig,
                         ::testing::Values(Sample{"DenseGrid", DenseGrid},
                                           Sample{"NearQuarterTurns", NearQuarterTurns},
                                           Sample{"EveryScale", EveryScale},
                                           Sample{"Landmarks", Landmarks}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grafyx
