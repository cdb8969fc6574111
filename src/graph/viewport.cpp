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

Rect GraphRectangle(int windowWidth, int windowHeight, PlotMode plotMode) {
  Rect r;
  r.left = static_cast<int>(Nearest(kLeftFactor * windowWidth));
  r.top = static_cast<int>(Nearest(kTopFactor * windowHeight));
  r.bottom =
      r.top + static_cast<int>(Nearest(static_cast<long double>(kHeightFactor) * windowHeight));
  if (plotMode == PlotMode::kPolar || plotMode == PlotMode::kParametric) {
    r.right = r.left + (r.bottom - r.top);
  } else {
    r.right =
        r.left + static_cast<int>(Nearest(static_cast<long double>(kWidthFactor) * windowWidth));
  }
  return r;
}

Rect ImageBounds(const Viewport& view) {
  return {view.graph.left + 1, view.graph.top + 1, view.graph.right - 1, view.graph.bottom - 1};
}

Point WorldToPixel(const Viewport& view, double x, double y) {
  const long double px = (static_cast<long double>(x) - view.xMin) *
                             static_cast<long double>(view.graph.right - view.graph.left) /
                             (static_cast<long double>(view.xMax) - view.xMin) +
                         view.graph.left;
  const long double py = (static_cast<long double>(y) - view.yMin) *
                             static_cast<long double>(view.graph.top - view.graph.bottom) /
                             (static_cast<long double>(view.yMax) - view.yMin) +
                         view.graph.bottom;
  return {ClampToPixel(px), ClampToPixel(py)};
}

Point WorldToImage(const Viewport& view, double x, double y) {
  const Point p = WorldToPixel(view, x, y);
  // In 64 bits: a clamped 2147483647 minus the offsets still fits, and stays off the image.
  return {static_cast<int>(static_cast<long long>(p.x) - view.graph.left - 1),
          static_cast<int>(static_cast<long long>(p.y) - view.graph.top - 1)};
}

std::pair<double, double> PixelToWorld(const Viewport& view, int px, int py) {
  const long double x = (static_cast<long double>(view.xMax) - view.xMin) * px /
                            static_cast<long double>(view.graph.right - view.graph.left) +
                        view.xMin;
  const long double y = (static_cast<long double>(view.yMax) - view.yMin) * py /
                            static_cast<long double>(view.graph.top - view.graph.bottom) +
                        view.yMax;
  return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace grafyx
