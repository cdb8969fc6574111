#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "state/appearance.h"
#include "state/area_rule.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/numeric_settings.h"
#include "state/viewport.h"
#include "state/world_window.h"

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
  AreaRule method = AreaRule::kTrapezoids;
};

// The parts of the program's state an integration works on: f, its variables (whose x it
// leaves at the last point evaluated), the rule and n, the shading colours, the domain
// and the mapping to the graph image.
struct IntegrationParts {
  IntegrationParts(const FunctionTexts& texts, EvalContext& context, NumericSettings& settings,
                   Appearance& looks, const WorldWindow& world, const GraphGeometry& geometry)
      : texts(texts),
        context(context),
        settings(settings),
        looks(looks),
        world(world),
        view(ViewportOf(world, geometry)) {}

  const FunctionTexts& texts;
  EvalContext& context;
  NumericSettings& settings;
  Appearance& looks;
  const WorldWindow& world;
  Viewport view;
};

// Approximates the integral of f over [domainStart, domainEnd] with `subintervals`
// parts by the rule of `areaMethod` (rectangles at the left end points, the right end
// points or the midpoints, trapezoids or Simpson's rule) and shades its shapes on the
// graph image, in one pass. Where f is undefined its value counts as 0; a syntax
// error is the draw command's to report. A negative n adds nothing. Arithmetic beyond
// the double range throws ArithmeticError.
IntegralResult Integrate(const IntegrationParts& s, Canvas& image);

// Trapezoids in areaFillColor outlined in areaPenColor, after the standard colour reset.
AreaSums IntegrateTrapezoids(const IntegrationParts& s, Canvas& image);

// Strips under the curve itself as shading, a grid line at each x_i, and the sums of
// the parabolas over pairs of subintervals. A positive odd n is made even and stored
// back in `subintervals`.
AreaSums IntegrateSimpson(const IntegrationParts& s, Canvas& image);

// A rectangle between two opposite corners in image pixels, always filled with
// magenta and outlined in areaPenColor; the brush colour goes back to areaBrushColor.
void DrawAreaRectangle(const Appearance& looks, Canvas& image, Point corner, Point opposite);

}  // namespace grafyx
