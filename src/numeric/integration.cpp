#include "numeric/integration.h"

#include <cmath>

#include "expr/compiled_expression.h"
#include "expr/eval_entry.h"
#include "expr/stack_value.h"
#include "graph/viewport.h"

namespace grafyx {

namespace {

// Rectangles are magenta whatever areaFillColor holds.
constexpr Color kRectangleFill = 0xFF00FF;

// The shading of Simpson's rule follows the curve in this many strips per unit of
// domain width, at most kMaxStrips, and kNarrowStrips below a width of 1.
constexpr int kStripsPerUnit = 50;
constexpr int kMaxStrips = 500;
constexpr int kNarrowStrips = 200;
// The narrowest domain width that gets kMaxStrips.
constexpr int kWidthOfMaxStrips = kMaxStrips / kStripsPerUnit;

// The sums grow in extended precision and are kept as doubles; a sum beyond the
// double range ends the command.
class Sums {
 public:
  // Adds v*h/divisor to the integral and |v|*h/divisor to the area.
  void Add(long double v, long double h, int divisor = 1) {
    sums_.integral = ToStackValue(v * h / divisor + sums_.integral);
    sums_.area = ToStackValue(std::fabs(v) * h / divisor + sums_.area);
  }
  AreaSums Result() const { return sums_; }

 private:
  AreaSums sums_;
};

// The subintervals of [a, b]: their width h and the grid x_i = i*h + a.
class Grid {
 public:
  Grid(const WorldWindow& world, std::int32_t n)
      : a_(world.domainStart),
        h_(ToStackValue((static_cast<long double>(world.domainEnd) - world.domainStart) / n)) {}
  double H() const { return h_; }
  double X(std::int32_t i) const {
    return static_cast<double>(i * static_cast<long double>(h_) + a_);
  }

 private:
  double a_;
  double h_;
};

// f's value at x, 0 where it has none. The x of the state follows the points evaluated,
// so that a number typed as x afterwards reads the last of them.
double ValueAt(const IntegrationParts& s, const CompiledExpression& f, double x) {
  s.context.curX = x;
  return EvalF(x, f, s.context).value;
}

// A four-cornered shape from the axis at x1 and x2 up (or down) to y1 and y2.
void DrawAxisQuad(const Viewport& view, Canvas& image, double x1, double x2, double y1, double y2) {
  const Point corners[] = {WorldToImage(view, x1, 0), WorldToImage(view, x2, 0),
                           WorldToImage(view, x2, y2), WorldToImage(view, x1, y1)};
  image.Polygon(corners);
}

AreaSums IntegrateRectangles(const IntegrationParts& s, Canvas& image,
                             const CompiledExpression& f) {
  const std::int32_t n = s.settings.subintervals;
  Sums sums;
  if (n <= 0) return sums.Result();
  const Grid grid(s.world, n);
  const long double h = grid.H();
  for (std::int32_t i = 0; i < n; ++i) {
    const double x0 = grid.X(i), x1 = grid.X(i + 1);
    double y = 0;
    switch (s.settings.areaMethod) {
      case AreaRule::kLeftEnds: y = ValueAt(s, f, x0); break;
      case AreaRule::kRightEnds: y = ValueAt(s, f, x1); break;
      default: y = ValueAt(s, f, static_cast<double>(h / 2 + x0)); break;  // the midpoint
    }
    sums.Add(y, h);
    DrawAreaRectangle(s.looks, image, WorldToImage(s.view, x0, 0), WorldToImage(s.view, x1, y));
  }
  return sums.Result();
}

// Strips under the curve across the domain, their number set by its width.
int ShadingStrips(const WorldWindow& world) {
  const long double width =
      std::trunc(static_cast<long double>(world.domainEnd) - world.domainStart);
  if (width < 0) return 0;
  if (width == 0) return kNarrowStrips;
  if (width >= kWidthOfMaxStrips) return kMaxStrips;
  return kStripsPerUnit * static_cast<int>(width);
}

// The pen is left as the trace left it: the strips are outlined in the curve's colour.
void ShadeUnderCurve(const IntegrationParts& s, Canvas& image, const CompiledExpression& f) {
  const int strips = ShadingStrips(s.world);
  // A range running backwards has no strips to shade (the Domain dialog mends such a
  // range; this keeps the strip width from being divided by zero all the same).
  if (strips == 0) return;
  const long double a = s.world.domainStart;
  const long double width = ToStackValue((s.world.domainEnd - a) / strips);
  auto u = [&](int j) { return static_cast<double>(j * width + a); };
  image.brush.color = s.looks.areaFillColor;
  image.brush.style = BrushStyle::Solid;
  double left = u(0);
  double fLeft = ValueAt(s, f, left);
  for (int j = 0; j < strips; ++j) {
    const double right = u(j + 1);
    const double fRight = ValueAt(s, f, right);
    DrawAxisQuad(s.view, image, left, right, fLeft, fRight);
    left = right;
    fLeft = fRight;
  }
}

AreaSums Trapezoids(const IntegrationParts& s, Canvas& image, const CompiledExpression& f) {
  SetStandardColors(s.looks);
  const std::int32_t n = s.settings.subintervals;
  Sums sums;
  if (n > 0) {
    const Grid grid(s.world, n);
    const long double h = grid.H();
    image.pen.color = s.looks.areaPenColor;
    image.brush.color = s.looks.areaFillColor;
    image.brush.style = BrushStyle::Solid;
    for (std::int32_t i = 0; i < n; ++i) {
      const double x0 = grid.X(i), x1 = grid.X(i + 1);
      const double ya = ValueAt(s, f, x0), yb = ValueAt(s, f, x1);
      // A trapezoid across the axis adds its net value to the area, not its two parts.
      sums.Add(static_cast<long double>(ya) + yb, h, 2);
      DrawAxisQuad(s.view, image, x0, x1, ya, yb);
    }
  }
  image.brush.color = s.looks.areaBrushColor;
  return sums.Result();
}

AreaSums Simpson(const IntegrationParts& s, Canvas& image, const CompiledExpression& f) {
  ShadeUnderCurve(s, image, f);
  image.brush.color = s.looks.areaBrushColor;
  image.pen.color = s.looks.areaPenColor;

  // The rule works on pairs of subintervals. Only a positive n is raised: a negative
  // n adds nothing, as under the other rules, and n never becomes 0.
  if (s.settings.subintervals > 0 && s.settings.subintervals % 2 != 0) ++s.settings.subintervals;
  const std::int32_t n = s.settings.subintervals;
  Sums sums;
  if (n <= 0) return sums.Result();

  const Grid grid(s.world, n);
  for (std::int32_t i = 0; i <= n; ++i) {
    const double x = grid.X(i);
    const Point foot = WorldToImage(s.view, x, 0), top = WorldToImage(s.view, x, ValueAt(s, f, x));
    image.MoveTo(foot.x, foot.y);
    image.LineTo(top.x, top.y);
  }
  const long double h = grid.H();
  for (std::int32_t i = 0; i <= n - 2; i += 2) {
    const long double y0 = ValueAt(s, f, grid.X(i));
    const long double y1 = ValueAt(s, f, grid.X(i + 1));
    const long double y2 = ValueAt(s, f, grid.X(i + 2));
    sums.Add((4 * y1 + y0) + y2, h, 3);
  }
  return sums.Result();
}

}  // namespace

void DrawAreaRectangle(const Appearance& looks, Canvas& image, Point corner, Point opposite) {
  image.pen.color = looks.areaPenColor;
  image.brush.color = kRectangleFill;
  image.brush.style = BrushStyle::Solid;
  const Point corners[] = {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
  image.Polygon(corners);
  image.brush.color = looks.areaBrushColor;
}

AreaSums IntegrateTrapezoids(const IntegrationParts& s, Canvas& image) {
  return Trapezoids(s, image, Compile(s.texts.funcText));
}

AreaSums IntegrateSimpson(const IntegrationParts& s, Canvas& image) {
  return Simpson(s, image, Compile(s.texts.funcText));
}

IntegralResult Integrate(const IntegrationParts& s, Canvas& image) {
  const CompiledExpression f = Compile(s.texts.funcText);
  IntegralResult result;
  result.method = s.settings.areaMethod;
  switch (s.settings.areaMethod) {
    case AreaRule::kLeftEnds:
    case AreaRule::kRightEnds:
    case AreaRule::kMidpoints: result.sums = IntegrateRectangles(s, image, f); break;
    case AreaRule::kTrapezoids: result.sums = Trapezoids(s, image, f); break;
    case AreaRule::kSimpson: result.sums = Simpson(s, image, f); break;
    default: break;
  }
  result.subintervals = s.settings.subintervals;
  return result;
}

}  // namespace grafyx
