/*
 * Turns a pointer pixel into a status-bar readout, converting to polar form in polar mode.
 */
#include "graph/pointer_readout.h"

#include <cmath>
#include <numbers>

#include "graph/viewport.h"
#include "platform/number_format.h"
#include "state/plot_mode.h"

namespace grafyx {

double PolarAngle(double x, double y) {
  constexpr double pi = std::numbers::pi;
  if (x > 0 && y > 0) return std::atan(y / x);
  // The atan lies in (-pi/2, pi/2), so adding pi reaches the left half-plane: (-1, 1) gives -pi/4
  // + pi = 3pi/4.
  if (x < 0 && y != 0) return pi + std::atan(y / x);
  if (x > 0 && y < 0) return 2 * pi + std::atan(y / x);
  // From here on the point lies on an axis.
  if (x > 0) return 0;
  if (x < 0) return pi;
  if (y > 0) return pi / 2;
  return 3 * pi / 2;
}

std::string PointerReadout(const Viewport& view, PlotMode plotMode, int X, int Y) {
  const auto [x, y] = PixelToWorld(view, X, Y);
  if (plotMode == PlotMode::kPolar) {
    const double r = std::hypot(x, y);
    return FormatLocal(" r=%6.4f", r) + FormatLocal(" , theta=%6.4f", PolarAngle(x, y));
  }
  return FormatLocal(" x=%6.4f", x) + FormatLocal(" , y=%6.4f", y);
}

}  // namespace grafyx
