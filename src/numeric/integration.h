#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "state/app_state.h"

namespace grafyx {

// The two sums of a rule: the integral, in which parts below the x-axis count
// negative, and the area, in which every part counts positive.
struct AreaSums {
  double integral = 0;
  double area = 0;
};

// What one integration found, for the results panel.
struct IntegralResult {
  AreaSums sums;
  std::int32_t subintervals = 0;  // n as used: Simpson's rule has made an odd n even
  char method = '4';
};

// Approximates the integral of f over [domainStart, domainEnd] with `subintervals`
// parts by the rule of `areaMethod` ('1' left end points, '2' right end points,
// '3' midpoints, '4' trapezoids, '5' Simpson's rule) and shades its shapes on the
// graph image, in one pass. Where f is undefined its value counts as 0; a syntax
// error is the draw command's to report. A negative n adds nothing. Arithmetic beyond
// the double range throws ArithmeticError.
IntegralResult Integrate(AppState& s, Canvas& image);

// Trapezoids in areaFillColor outlined in areaPenColor, after the standard colour reset.
AreaSums IntegrateTrapezoids(AppState& s, Canvas& image);

// Strips under the curve itself as shading, a grid line at each x_i, and the sums of
// the parabolas over pairs of subintervals. A positive odd n is made even and stored
// back in `subintervals`.
AreaSums IntegrateSimpson(AppState& s, Canvas& image);

// A rectangle between two opposite corners in image pixels, always filled with
// magenta and outlined in areaPenColor; the brush colour goes back to areaBrushColor.
void DrawAreaRectangle(const AppState& s, Canvas& image, Point corner, Point opposite);

}  // namespace grafyx
