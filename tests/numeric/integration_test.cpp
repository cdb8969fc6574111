/*
 * Checks Integrate, which reads a function text, a domain, a count and an area rule from AppState,
 * sums the signed integral and the unsigned area under one of five rules, and shades the pieces on
 * a canvas. IntegralPanelTexts turns the result into the panel's heading, right-aligned numbers
 * and caption. The tests pin the sums and the rounding of Simpson's count to an even one that is
 * written back to the state. They also pin what zero, negative and single-point inputs do, the
 * colours and polygons drawn, the x left in the state, and the error on overflow.
 */
#include "numeric/integration.h"

#include <gtest/gtest.h>

#include "expr/eval_entry.h"
#include "graph/viewport.h"
#include "numeric/integral_panel.h"
#include "platform/arithmetic_error.h"
#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

constexpr AreaRule kEveryAreaRule[] = {AreaRule::kLeftEnds, AreaRule::kRightEnds,
                                       AreaRule::kMidpoints, AreaRule::kTrapezoids,
                                       AreaRule::kSimpson};

// The graph rectangle and the 600 by 400 canvas are the same for every case, and the canvas keeps
// its recorded ops across calls within a test unless they are cleared.
class Integration : public ::testing::Test {
 protected:
  void SetUp() override {
    s.graphLeft = 100;
    s.graphTop = 50;
    s.graphRight = 702;
    s.graphBottom = 452;
  }
  void Domain(const char* f, double a, double b, std::int32_t n, AreaRule method) {
    s.funcText = f;
    s.domainStart = a;
    s.domainEnd = b;
    s.subintervals = n;
    s.areaMethod = method;
  }
  std::vector<RecordingCanvas::Op> Polygons() const {
    std::vector<RecordingCanvas::Op> polygons;
    for (const auto& op : canvas.ops)
      if (op.kind == RecordingCanvas::Kind::Polygon) polygons.push_back(op);
    return polygons;
  }
  // Uses the same world-to-image mapping as the drawing, so expected polygon corners compare
  // exactly.
  Point At(double x, double y) const { return WorldToImage(s, x, y); }
  // Made afresh for each integration: it maps by the world window and graph as they are.
  IntegrationParts Parts() { return {s, s, s, s, s, s}; }

  AppState s;
  RecordingCanvas canvas{600, 400};
};

TEST_F(Integration, EveryRuleOnXSquaredFromZeroToTwo) {
  const struct {
    AreaRule method;
    std::int32_t n;
    const char *integral, *area, *caption, *count;
  } cases[] = {
      {AreaRule::kLeftEnds, 10, "   2.28000", "   2.28000", "Rectangles Used", "   10"},
      {AreaRule::kRightEnds, 10, "   3.08000", "   3.08000", "Rectangles Used", "   10"},
      {AreaRule::kMidpoints, 10, "   2.66000", "   2.66000", "Rectangles Used", "   10"},
      {AreaRule::kTrapezoids, 10, "   2.68000", "   2.68000", "Trapezoids Used", "   10"},
      {AreaRule::kSimpson, 10, "   2.66667", "   2.66667", "Subinterval Used", "   10"},
      {AreaRule::kSimpson, 5, "   2.66667", "   2.66667", "Subinterval Used", "    6"},
      {AreaRule::kSimpson, 200, "   2.66667", "   2.66667", "Subinterval Used", "  200"},
  };
  // With h = 0.2, the left ends give 0.2 * 0.04 * (0 + 1 + 4 + ... + 81) = 0.008 * 285 = 2.28 and
  // the right ends give 0.008 * 385 = 3.08; trapezoids average these to 2.68, and Simpson gives
  // 8/3 whatever even count it uses.
  for (const auto& c : cases) {
    Domain("x^2", 0, 2, c.n, c.method);
    const IntegralPanel panel = IntegralPanelTexts(Integrate(Parts(), canvas));
    const std::string label = std::string(1, RuleChar(c.method)) + " n=" + std::to_string(c.n);
    EXPECT_EQ(panel.heading, "Integral Results") << label;
    EXPECT_EQ(panel.integral, c.integral) << label;
    EXPECT_EQ(panel.area, c.area) << label;
    EXPECT_EQ(panel.caption, c.caption) << label;
    EXPECT_EQ(panel.count, c.count) << label;
  }
  // The state holds the count of the last case, 200.
  EXPECT_EQ(s.subintervals, 200);
  Domain("x^2", 0, 2, 5, AreaRule::kSimpson);
  Integrate(Parts(), canvas);
  EXPECT_EQ(s.subintervals, 6) << "the even n is kept for later draws";
}

TEST_F(Integration, PartsBelowTheAxisCountNegativeInTheIntegralOnly) {
  const struct {
    const char* f;
    double a, b;
    std::int32_t n;
    AreaRule method;
    double integral, area;
  } cases[] = {
      {"x", -1, 1, 2, AreaRule::kTrapezoids, 0, 1},
      // One trapezoid across the axis adds its net value to the area: |-1 + 1| = 0.
      {"x", -1, 1, 1, AreaRule::kTrapezoids, 0, 0},
      // 1/0 has no value and counts as 0, without a message.
      {"1/x", -1, 1, 2, AreaRule::kLeftEnds, -1, 1},
      {"-x^2", 0, 2, 10, AreaRule::kMidpoints, -2.66, 2.66},
      {"x^3", -1, 1, 4, AreaRule::kSimpson, 0, 0.5},
  };
  // The area adds the absolute value of each piece; for x^3 under Simpson with h = 0.5, the pairs
  // on [-1, 0] and [0, 1] give -0.25 and 0.25, so the integral is 0 and the area is 0.5.
  for (const auto& c : cases) {
    Domain(c.f, c.a, c.b, c.n, c.method);
    const IntegralResult r = Integrate(Parts(), canvas);
    EXPECT_NEAR(r.sums.integral, c.integral, 1e-12)
        << c.f << " " << RuleChar(c.method) << " " << c.n;
    EXPECT_NEAR(r.sums.area, c.area, 1e-12) << c.f << " " << RuleChar(c.method) << " " << c.n;
  }
}

TEST_F(Integration, ASinglePointDomainGivesZero) {
  for (AreaRule method : kEveryAreaRule) {
    Domain("x^2+1", 1, 1, 7, method);
    const IntegralPanel panel = IntegralPanelTexts(Integrate(Parts(), canvas));
    EXPECT_EQ(panel.integral, "   0.00000") << RuleChar(method);
    EXPECT_EQ(panel.area, "   0.00000") << RuleChar(method);
    // Simpson raises the odd 7 to 8, while the zero-width domain still sums to nothing.
    EXPECT_EQ(panel.count, method == AreaRule::kSimpson ? "    8" : "    7") << RuleChar(method);
  }
}

TEST_F(Integration, ANegativeCountAddsNothingUnderEveryRuleAndIsKept) {
  for (std::int32_t n : {-1, -4, -3}) {
    for (AreaRule method : kEveryAreaRule) {
      Domain("x^2", 0, 2, n, method);
      IntegralResult r;
      ASSERT_NO_THROW(r = Integrate(Parts(), canvas)) << RuleChar(method) << " n=" << n;
      EXPECT_EQ(r.sums.integral, 0) << RuleChar(method) << " n=" << n;
      EXPECT_EQ(r.sums.area, 0) << RuleChar(method) << " n=" << n;
      // The negative count is reported and stored unchanged, and the odd -1 and -3 are not made
      // even.
      EXPECT_EQ(r.subintervals, n) << RuleChar(method);
      EXPECT_EQ(s.subintervals, n) << "Simpson's rule never turns -1 into 0";
      const std::string count = std::to_string(n);
      // Counts are right-aligned in five columns, so -1 shows as "   -1".
      EXPECT_EQ(IntegralPanelTexts(r).count, std::string(5 - count.size(), ' ') + count);
    }
  }
}

TEST_F(Integration, ADrawAfterSimpsonWithMinusOneStillWorks) {
  Domain("x^2", 0, 2, -1, AreaRule::kSimpson);
  ASSERT_NO_THROW(Integrate(Parts(), canvas));
  s.subintervals = 10;  // as if entered again
  s.areaMethod = AreaRule::kTrapezoids;
  EXPECT_EQ(IntegralPanelTexts(Integrate(Parts(), canvas)).integral, "   2.68000");
  // No rule divides by a count of 0, however it came about.
  for (AreaRule method : kEveryAreaRule) {
    Domain("x^2", 0, 2, 0, method);
    EXPECT_NO_THROW(Integrate(Parts(), canvas)) << RuleChar(method);
  }
}

TEST_F(Integration, RectanglesAreMagentaWhateverTheFillColour) {
  Domain("x^2", 0, 2, 4, AreaRule::kLeftEnds);
  s.areaFillColor = 0x00FF00;
  s.areaPenColor = 0x0000FF;
  s.areaBrushColor = 0x123456;
  Integrate(Parts(), canvas);
  const auto polygons = Polygons();
  ASSERT_EQ(polygons.size(), 4u);
  // Left-end rectangles take the area pen colour but always a solid magenta brush, ignoring the
  // fill colour.
  for (const auto& p : polygons) {
    EXPECT_EQ(p.pen.color, 0x0000FFu);
    EXPECT_EQ(p.brush, (Brush{0xFF00FF, BrushStyle::Solid}));
  }
  // The third rectangle stands on [1, 1.5] as high as f(1) = 1.
  const std::vector<Point> third = {At(1, 0), At(1.5, 0), At(1.5, 1), At(1, 1)};
  // Corners run base left, base right, top right, top left; with n = 4 each rectangle is 0.5 wide.
  EXPECT_EQ(polygons[2].points, third);
  EXPECT_EQ(canvas.brush.color, 0x123456u) << "the brush colour is given back";
}

TEST_F(Integration, TrapezoidsResetTheStandardColoursFirst) {
  Domain("x", -1, 1, 2, AreaRule::kTrapezoids);
  s.areaFillColor = 0x00FF00;
  s.areaPenColor = 0x0000FF;
  s.backColor = 0x000000;
  Integrate(Parts(), canvas);
  // Trapezoids put the standard colours back first: a white background, a red pen and a magenta
  // fill.
  EXPECT_EQ(s.backColor, 0xFFFFFFu);
  const auto polygons = Polygons();
  ASSERT_EQ(polygons.size(), 2u);
  for (const auto& p : polygons) {
    EXPECT_EQ(p.pen.color, 0xFF0000u);
    EXPECT_EQ(p.brush, (Brush{0xFF00FF, BrushStyle::Solid}));
  }
  // For x with n = 2, the first trapezoid spans [-1, 0] with heights f(0) = 0 and f(-1) = -1, so
  // two of its corners coincide.
  const std::vector<Point> first = {At(-1, 0), At(0, 0), At(0, 0), At(-1, -1)};
  EXPECT_EQ(polygons[0].points, first);
}

TEST_F(Integration, SimpsonShadesByTheDomainWidth) {
  const struct {
    double a, b;
    std::size_t strips;
  } cases[] = {{0, 0.5, 200},  {0, 0, 200},  {0, 1.5, 50},   {-1, 1, 100},
               {0, 9.99, 450}, {-5, 5, 500}, {-20, 20, 500}, {2, 0, 0}};
  for (const auto& c : cases) {
    canvas.ops.clear();
    Domain("x^2", c.a, c.b, 4, AreaRule::kSimpson);
    Integrate(Parts(), canvas);
    // The strip count follows the domain width, not n, and a reversed domain draws no strips.
    EXPECT_EQ(Polygons().size(), c.strips) << c.a << ".." << c.b;
  }
}

TEST_F(Integration, SimpsonStripsFollowTheCurveAndGridLinesStandAtEachX) {
  Domain("x^2", 0, 2, 4, AreaRule::kSimpson);
  s.areaFillColor = 0x00FF00;  // Simpson's rule does not reset the colours
  s.areaPenColor = 0x0000FF;
  s.areaBrushColor = 0x123456;
  canvas.pen.color = 0x808080;  // as the trace left it
  Integrate(Parts(), canvas);
  const auto polygons = Polygons();
  // 100 strips of width 0.02 cover [0, 2], each a quadrilateral whose top joins the curve at its
  // two ends.
  ASSERT_EQ(polygons.size(), 100u);
  for (const auto& p : polygons) {
    EXPECT_EQ(p.pen.color, 0x808080u) << "the strips keep the pen they find";
    EXPECT_EQ(p.brush, (Brush{0x00FF00, BrushStyle::Solid}));
  }
  const std::vector<Point> last = {At(1.98, 0), At(2, 0), At(2, 4), At(1.98, 1.98 * 1.98)};
  EXPECT_EQ(polygons.back().points, last);

  // There is one line per point of the partition, n + 1 = 5 of them, each running from the axis up
  // to the curve in the area pen colour.
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 5u);
  for (int i = 0; i <= 4; ++i) {
    const double x = 0.5 * i;
    EXPECT_EQ(lines[i].points[0], At(x, 0));
    EXPECT_EQ(lines[i].points[1], At(x, x * x));
    EXPECT_EQ(lines[i].pen.color, 0x0000FFu);
  }
  // The brush colour in place before the call is set back afterwards.
  EXPECT_EQ(canvas.brush.color, 0x123456u);
}

TEST_F(Integration, TrapezoidShadingOnTheGraphImage) {
  ImageCanvas image(600, 400);
  Domain("x^2", 0, 2, 10, AreaRule::kTrapezoids);
  Integrate(Parts(), image);
  auto pixel = [&](double x, double y) {
    const Point p = At(x, y);
    return image.Pixel(p.x, p.y);
  };
  // The sample points lie away from the axis and the curve, so each falls clearly inside or
  // outside a trapezoid.
  EXPECT_EQ(pixel(1.05, 0.5), 0xFF00FFu) << "under the curve";
  EXPECT_EQ(pixel(0.55, 0.1), 0xFF00FFu);
  EXPECT_EQ(pixel(1.05, 2.0), 0xFFFFFFu) << "above the curve";
  EXPECT_EQ(pixel(-1, 0.5), 0xFFFFFFu) << "left of the domain";
  EXPECT_EQ(pixel(3, 0.5), 0xFFFFFFu) << "right of the domain";
  EXPECT_EQ(pixel(1, -0.5), 0xFFFFFFu) << "below the axis";
}

// The x of the state is left at the last point a rule evaluated, as x then reads in a
// number typed afterwards.
TEST_F(Integration, ANumberTypedAfterwardsReadsTheLastPointEvaluated) {
  const struct {
    AreaRule method;
    double lastX;
  } cases[] = {{AreaRule::kLeftEnds, 1.5},
               {AreaRule::kRightEnds, 2},
               {AreaRule::kMidpoints, 1.75},
               {AreaRule::kTrapezoids, 2},
               {AreaRule::kSimpson, 2}};
  for (const auto& c : cases) {
    Domain("x*x", 0, 2, 4, c.method);
    // This start value is one that no rule evaluates, so a stale x would show.
    s.curX = -9;
    Integrate(Parts(), canvas);
    // With h = 0.5, the last point is 1.5 for left ends, 1.75 for midpoints and 2 for the other
    // rules.
    EXPECT_EQ(ToValue("x", s)->value, c.lastX) << static_cast<int>(c.method);
  }
}

// Left ends with h = 1e299 add terms near 1e299 * 9e299, which is past the double range, so
// Integrate throws ArithmeticError.
TEST_F(Integration, SumsBeyondTheDoubleRangeEndTheCommand) {
  Domain("x", 0, 1e300, 10, AreaRule::kLeftEnds);
  EXPECT_THROW(Integrate(Parts(), canvas), ArithmeticError);
}

}  // namespace
}  // namespace grafyx
