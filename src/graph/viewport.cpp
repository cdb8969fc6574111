#include "graph/viewport.h"

#include <cmath>
#include <limits>

namespace grafyx {

namespace {

// Factors kept in extended precision, and the two that are stored as doubles: the
// double 0.65 lies slightly above 0.65, which decides ties such as 0.65 x 950.
constexpr long double kWindowWidthFactor = 0.9L;
constexpr long double kWindowHeightFactor = 0.88L;
constexpr long double kLeftFactor = 0.12L;
constexpr long double kTopFactor = 0.1L;
constexpr double kWidthFactor = 0.6;
constexpr double kHeightFactor = 0.65;

// A window coordinate from a real: at least 1, at most the largest int32.
int ClampToPixel(long double v) {
  if (std::isnan(v) || v < 1) return 1;
  if (v >= 2147483647.0L) return 2147483647;
  return static_cast<int>(Nearest(v));
}

}  // namespace

long long Nearest(long double v) {
  return std::llrint(v);
}  // default rounding: to nearest, ties to even

WindowSize GraphWindowSize(int screenWidth, int screenHeight) {
  return {static_cast<int>(Nearest(kWindowWidthFactor * screenWidth)),
          static_cast<int>(Nearest(kWindowHeightFactor * screenHeight))};
}

Rect GraphRectangle(int windowWidth, int windowHeight, char plotMode) {
  Rect r;
  r.left = static_cast<int>(Nearest(kLeftFactor * windowWidth));
  r.top = static_cast<int>(Nearest(kTopFactor * windowHeight));
  r.bottom =
      r.top + static_cast<int>(Nearest(static_cast<long double>(kHeightFactor) * windowHeight));
  if (plotMode == kPolar || plotMode == kParametric) {
    r.right = r.left + (r.bottom - r.top);
  } else {
    r.right =
        r.left + static_cast<int>(Nearest(static_cast<long double>(kWidthFactor) * windowWidth));
  }
  return r;
}

Rect ImageBounds(const AppState& s) {
  return {s.graphLeft + 1, s.graphTop + 1, s.graphRight - 1, s.graphBottom - 1};
}

Point WorldToPixel(const AppState& s, double x, double y) {
  const long double px = (static_cast<long double>(x) - s.xMin) *
                             static_cast<long double>(s.graphRight - s.graphLeft) /
                             (static_cast<long double>(s.xMax) - s.xMin) +
                         s.graphLeft;
  const long double py = (static_cast<long double>(y) - s.yMin) *
                             static_cast<long double>(s.graphTop - s.graphBottom) /
                             (static_cast<long double>(s.yMax) - s.yMin) +
                         s.graphBottom;
  return {ClampToPixel(px), ClampToPixel(py)};
}

Point WorldToImage(const AppState& s, double x, double y) {
  const Point p = WorldToPixel(s, x, y);
  // In 64 bits: a clamped 2147483647 minus the offsets still fits, and stays off the image.
  return {static_cast<int>(static_cast<long long>(p.x) - s.graphLeft - 1),
          static_cast<int>(static_cast<long long>(p.y) - s.graphTop - 1)};
}

std::pair<double, double> PixelToWorld(const AppState& s, int px, int py) {
  const long double x = (static_cast<long double>(s.xMax) - s.xMin) * px /
                            static_cast<long double>(s.graphRight - s.graphLeft) +
                        s.xMin;
  const long double y = (static_cast<long double>(s.yMax) - s.yMin) * py /
                            static_cast<long double>(s.graphTop - s.graphBottom) +
                        s.yMax;
  return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace grafyx
