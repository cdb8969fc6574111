#include "graph/tracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "expr/eval_entry.h"
#include "graph/viewport.h"
#include "platform/image_canvas.h"
#include "state/app_state.h"
#include "trace_host_fixture.h"

namespace grafyx {
namespace {

class Tracing : public ::testing::Test {
 protected:
  void SetUp() override {
    s.graphLeft = 100;
    s.graphTop = 50;
    s.graphRight = 702;
    s.graphBottom = 452;
    StartDrawing();
    session.SetPace(0);
  }
  // A fresh drawing of the session, as Draw or a slider step starts one.
  void StartDrawing(DrawKind kind = DrawKind::Trace) {
    drawing.reset();
    drawing.reset(new DrawSession::Scope(session.Begin(kind)));
  }
  int Column(double x) { return WorldToImage(s, x, 0).x; }
  // No painted segment spans the column of x = pole from one side to the other.
  void ExpectNoSegmentAcross(double pole) {
    const int c = Column(pole);
    for (const auto& seg : host.Segments()) {
      const int a = seg.points[0].x, b = seg.points[1].x;
      EXPECT_FALSE(std::min(a, b) < c && c < std::max(a, b))
          << "segment " << a << "," << seg.points[0].y << " -> " << b << "," << seg.points[1].y
          << " crosses x = " << pole;
    }
  }
  AppState s;
  DrawSession session{s};
  std::unique_ptr<DrawSession::Scope> drawing;
  RecordingTraceHost host{600, 400};
};

TEST_F(Tracing, ThePenLiftsAtPoles) {
  s.funcText = "1/x";
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_FALSE(s.evalFailed);
  EXPECT_GT(host.Segments().size(), 50u);
  ExpectNoSegmentAcross(0);
  EXPECT_TRUE(host.hidden) << "the rectangular tracer closes the listing window";

  host = RecordingTraceHost(600, 400);
  s.funcText = "tan(x)";
  TraceRectangular(TracePartsOf(s), session, host);
  for (double pole : {-3 * std::numbers::pi / 2, -std::numbers::pi / 2, std::numbers::pi / 2,
                      3 * std::numbers::pi / 2})
    ExpectNoSegmentAcross(pole);
}

// A trace steps the x or t of the state; a number typed afterwards reads where it
// stopped, one step past the end.
TEST_F(Tracing, ANumberTypedAfterwardsReadsWhereTheTraceEnded) {
  s.funcText = "x";
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_DOUBLE_EQ(ToValue("x", s)->value, 5.1);
  StartDrawing();
  s.funcText = "1";
  TracePolar(TracePartsOf(s), session, host);
  EXPECT_DOUBLE_EQ(ToValue("t", s)->value, 6.4);
}

TEST_F(Tracing, SegmentsUseTheCurvePenAndEveryStepPumpsEvents) {
  s.funcText = "x";
  s.stepSize = 0.3;  // -5 .. 4.9 by steps, then the final point at 5
  s.graphColor = 0x0000FF;
  TraceRectangular(TracePartsOf(s), session, host);
  const auto segments = host.Segments();
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments[0].pen, (Pen{0x0000FF, 2, PenStyle::Solid, PenMode::Copy}));
  EXPECT_EQ(host.canvas.pen.width, 1) << "the width goes back to 1 after a segment";
  EXPECT_EQ(host.waits, static_cast<int>(segments.size())) << "one pause per segment";
  EXPECT_EQ(host.pumps, static_cast<int>(host.rows.size()) - 2)
      << "not for the first and final points";
}

TEST_F(Tracing, AFunctionUndefinedOnTheLeftStartsWhereItIsDefined) {
  s.funcText = "sqrt(x-1)";
  TraceRectangular(TracePartsOf(s), session, host);
  const auto segments = host.Segments();
  ASSERT_FALSE(segments.empty());
  const int start = Column(1);
  for (const auto& seg : segments) EXPECT_GE(std::min(seg.points[0].x, seg.points[1].x), start - 1);
  ASSERT_FALSE(host.rows.empty());
  EXPECT_EQ(host.rows.front().substr(0, 10), "     1.000");
}

TEST_F(Tracing, NoFinalPointWhereTheEndIsUndefined) {
  s.funcText = "1";
  TraceRectangular(TracePartsOf(s), session, host);
  const auto definedRows = host.rows.size();
  const auto definedSegments = host.Segments().size();
  EXPECT_EQ(host.rows.back().substr(0, 10), "     5.000");

  host = RecordingTraceHost(600, 400);
  s.funcText = "1+0/(5-x)";  // undefined at x = 5 alone
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_EQ(host.rows.size(), definedRows - 1);
  EXPECT_EQ(host.Segments().size(), definedSegments - 1);
}

TEST_F(Tracing, StretchesAboveTheTopDrawNothing) {
  s.funcText = "x^2";
  TraceRectangular(TracePartsOf(s), session, host);
  ImageCanvas image(600, 400);
  host.canvas.Replay(image);
  // Beyond |x| = sqrt(5) the parabola is above the graph: nothing shows in those columns.
  for (double x : {-4.5, -3.0, -2.5, 2.5, 3.0, 4.5}) {
    const int column = Column(x);
    for (int y = 0; y < image.Height(); ++y)
      EXPECT_EQ(image.Pixel(column, y), 0xFFFFFFu) << x << " " << y;
  }
  for (double x : {-2.0, 0.5, 2.0}) {
    const Point p = WorldToImage(s, x, x * x);
    EXPECT_EQ(image.Pixel(p.x, p.y), s.graphColor) << x;
  }
}

// The jump test lifts the pen only for samples strictly beyond yMin or yMax: a curve
// lying on the edge of the graph is drawn, and so is the step up from it.
TEST_F(Tracing, SamplesOnTheTopOrBottomEdgeAreJoined) {
  for (const char* edge : {"5", "-5"}) {
    host = RecordingTraceHost(600, 400);
    s.funcText = edge;
    TraceRectangular(TracePartsOf(s), session, host);
    EXPECT_EQ(host.Segments().size(), 100u) << edge;
  }
  host = RecordingTraceHost(600, 400);
  s.funcText = "5+10*u(x-0.05)";  // on yMax up to x = 0.05, far above it after
  TraceRectangular(TracePartsOf(s), session, host);
  const int step = Column(0.1);
  bool joined = false;
  for (const auto& seg : host.Segments()) joined |= seg.points[1].x == step;
  EXPECT_TRUE(joined) << "the step from the top edge at x = 0.1 is drawn";
}

TEST_F(Tracing, CancelHalfwayLeavesNoFinalPoint) {
  s.funcText = "x";
  host.onPump = [this](int pump) {
    if (pump == 30) session.RequestStop();
  };
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_EQ(host.rows.size(), 30u) << "the first point and 29 steps";
  EXPECT_FALSE(host.hidden);
  EXPECT_NE(host.rows.back().substr(0, 10), "     5.000");
}

// A stroke leaves a mark on the image when some of it, widened by its reach, lies on it.
TEST(ReachesImage, AStrokeReachesTheImageWhenSomeOfItLiesOnIt) {
  RecordingCanvas image(100, 50);
  struct Case {
    const char* name;
    Point from, to;
    int reach;
    bool reaches;
  };
  const Case cases[] = {
      {"inside", {10, 10}, {20, 20}, 0, true},
      {"a point inside", {99, 49}, {99, 49}, 0, true},
      {"a point just beyond the right edge", {100, 10}, {100, 10}, 0, false},
      {"a symbol beside the edge reaching in", {104, 10}, {104, 10}, 5, true},
      {"across, both ends beyond", {-1000, 25}, {1000, 25}, 0, true},
      {"steeply across", {50, -2147483000}, {51, 2147483000}, 0, true},
      {"above", {-10, -5}, {200, -5}, 0, false},
      {"one pixel above, two pixels wide", {-10, -1}, {200, -1}, 1, true},
      {"past the corner", {90, -30}, {130, 10}, 0, false},
      {"through the corner", {80, -10}, {120, 30}, 0, true},
      {"far beyond", {2147483647, 2147483647}, {2147483000, 2147483647}, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReachesImage(image, c.from, c.to, c.reach), c.reaches) << c.name;
  }
}

// The trace tells its host whether its points and strokes reach the graph: a curve
// wholly above the axes reaches it nowhere.
TEST_F(Tracing, TheTraceTellsWhetherItsMarksReachTheGraph) {
  s.funcText = "x+100";
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_EQ(host.marksOnGraph, 0);
  EXPECT_GT(host.marksOffGraph, 0);

  host = RecordingTraceHost(600, 400);
  s.funcText = "x+5";  // its left half shows
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_GT(host.marksOnGraph, 0);
  EXPECT_GT(host.marksOffGraph, 0);

  host = RecordingTraceHost(600, 400);
  s.funcText = "x+100";  // the sequence's symbols, drawn above the top
  TraceSequence(TracePartsOf(s), session, host);
  EXPECT_EQ(host.marksOnGraph, 0);
  EXPECT_GT(host.marksOffGraph, 0);
}

TEST_F(Tracing, ASyntaxErrorStopsAtOnce) {
  s.funcText = "x+*2";
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_TRUE(s.evalFailed);
  EXPECT_TRUE(host.canvas.ops.empty());
  EXPECT_TRUE(host.rows.empty());
  EXPECT_FALSE(host.hidden) << "a stopped trace leaves the listing window alone";
}

TEST_F(Tracing, SequenceStartsAtTheNearestIntegerHalvesToEven) {
  s.funcText = "x";
  const std::pair<double, const char*> starts[] = {
      {-5.4, "    -5.000"}, {-4.5, "    -4.000"}, {-3.5, "    -4.000"}};
  for (const auto& [start, row] : starts) {
    host = RecordingTraceHost(600, 400);
    s.domainStart = start;
    TraceSequence(TracePartsOf(s), session, host);
    ASSERT_FALSE(host.rows.empty());
    EXPECT_EQ(host.rows.front().substr(0, 10), row) << start;
  }
}

TEST_F(Tracing, ASequenceDefinedOnlyAtItsLastTermDrawsAndListsIt) {
  s.funcText = "ln(x-4)";
  TraceSequence(TracePartsOf(s), session, host);
  ASSERT_EQ(host.rows.size(), 1u);
  EXPECT_EQ(host.rows[0].substr(0, 10), "     5.000");
  EXPECT_FALSE(host.canvas.ops.empty()) << "the term at n = 5 is drawn";
}

TEST_F(Tracing, JoinedSequenceTermsAreBarsOfLengthOne) {
  s.funcText = "x/2";
  host.join = true;
  TraceSequence(TracePartsOf(s), session, host);
  const auto segments = host.Segments();
  ASSERT_EQ(segments.size(), 11u);  // n = -5 .. 5
  const int unit = Column(1) - Column(0);
  for (const auto& seg : segments) {
    EXPECT_EQ(seg.points[0].y, seg.points[1].y);
    EXPECT_NEAR(seg.points[1].x - seg.points[0].x, unit, 1);
  }
}

TEST_F(Tracing, SequenceSymbolsAreTextAtEachTerm) {
  s.funcText = "x";
  TraceSequence(TracePartsOf(s), session, host);
  int symbols = 0;
  for (const auto& op : host.canvas.ops) {
    if (op.kind != RecordingCanvas::Kind::Text) continue;
    ++symbols;
    EXPECT_EQ(op.text, "o");
    EXPECT_EQ(op.font.size, 12);
  }
  EXPECT_EQ(symbols, 11);
  EXPECT_EQ(host.rows.size(), 11u);
}

TEST_F(Tracing, PolarAndParametricJumpTestsLiftThePen) {
  s.graphRight = 452;  // square
  s.tStart = 0;
  s.tEnd = 6.3;
  // r runs from -20 at t = 3.0 to +20 at t = 3.1: the points lie far right and far
  // left of the graph, and joining them would stroke straight across it.
  s.funcText = "1/(t-3.05)";
  TracePolar(TracePartsOf(s), session, host);
  EXPECT_FALSE(s.evalFailed);
  for (const auto& seg : host.Segments()) {
    const int left = std::min(seg.points[0].x, seg.points[1].x);
    const int right = std::max(seg.points[0].x, seg.points[1].x);
    EXPECT_FALSE(left < 0 && right > 400) << "a stroke across the graph";
  }
  EXPECT_EQ(host.rows.size(), 64u);  // t = 0 .. 6.3 by 0.1, the end listed once

  host = RecordingTraceHost(400, 400);
  s.xFuncText = "t-3";
  s.yFuncText = "tan(t)";
  TraceParametric(TracePartsOf(s), session, host);
  EXPECT_FALSE(s.evalFailed);
  ExpectNoSegmentAcross(std::numbers::pi / 2 - 3);
  ExpectNoSegmentAcross(3 * std::numbers::pi / 2 - 3);
}

// The end of the range is listed once, with the value the function has there, whether
// the steps land on it (within rounding) or fall short of it and the final point adds it.
enum class Tracer { Rectangular, Polar, Parametric };

struct EndCase {
  const char* name;
  Tracer tracer;
  double from, to, step;
  const char* text;  // f(x), r(t), or y(t) with x(t) = int(t)
  size_t count;      // rows in all
  std::vector<std::string> lastRows;
};

void TraceCase(AppState& s, DrawSession& session, RecordingTraceHost& host, const EndCase& c) {
  s.stepSize = c.step;
  switch (c.tracer) {
    case Tracer::Rectangular:
      s.domainStart = c.from;
      s.domainEnd = c.to;
      s.funcText = c.text;
      TraceRectangular(TracePartsOf(s), session, host);
      break;
    case Tracer::Polar:
      s.tStart = c.from;
      s.tEnd = c.to;
      s.funcText = c.text;
      TracePolar(TracePartsOf(s), session, host);
      break;
    case Tracer::Parametric:
      s.tStart = c.from;
      s.tEnd = c.to;
      s.funcText = "0";
      s.xFuncText = "int(t)";
      s.yFuncText = c.text;
      TraceParametric(TracePartsOf(s), session, host);
      break;
  }
}

TEST_F(Tracing, TheEndOfTheRangeIsListedOnceWithItsOwnValue) {
  const EndCase cases[] = {
      // Whole steps: the jump test's probes must give x back exactly, not 2 - 2.2e-16.
      {"int(x) by whole steps",
       Tracer::Rectangular,
       -2,
       2,
       1,
       "int(x)",
       5,
       {"    -2.000      -2.0000", "    -1.000      -1.0000", "     0.000       0.0000",
        "     1.000       1.0000", "     2.000       2.0000"}},
      // Ten steps of 0.1 sum to a hair below 1: that is the end, not a point before it.
      {"int(x) by tenths",
       Tracer::Rectangular,
       0,
       1,
       0.1,
       "int(x)",
       11,
       {"     0.900       0.0000", "     1.000       1.0000"}},
      // Evaluated a hair short of the end, 1/(1-x) has a value there and u(x-1) has none.
      {"undefined at the end",
       Tracer::Rectangular,
       0,
       1,
       0.1,
       "1+0/(1-x)",
       10,
       {"     0.800       1.0000", "     0.900       1.0000"}},
      {"defined at the end",
       Tracer::Rectangular,
       0,
       1,
       0.1,
       "u(x-1)",
       11,
       {"     0.900       0.0000", "     1.000       1.0000"}},
      {"polar int(t) by whole steps",
       Tracer::Polar,
       0,
       2,
       1,
       "int(t)",
       3,
       {"     0.000       0.0000", "     1.000       1.0000", "     2.000       2.0000"}},
      {"polar int(t) by tenths",
       Tracer::Polar,
       0,
       1,
       0.1,
       "int(t)",
       11,
       {"     0.900       0.0000", "     1.000       1.0000"}},
      {"parametric by tenths",
       Tracer::Parametric,
       0,
       1,
       0.1,
       "t",
       11,
       {"     0.900       0.0000       0.9000", "     1.000       1.0000       1.0000"}},
      // Steps that stop short of the end: the final point still adds it.
      {"rectangular short of the end",
       Tracer::Rectangular,
       0,
       1,
       0.3,
       "x",
       5,
       {"     0.000       0.0000", "     0.300       0.3000", "     0.600       0.6000",
        "     0.900       0.9000", "     1.000       1.0000"}},
      {"polar short of the end",
       Tracer::Polar,
       0,
       1,
       0.3,
       "t",
       5,
       {"     0.000       0.0000", "     0.300       0.3000", "     0.600       0.6000",
        "     0.900       0.9000", "     1.000       1.0000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host = RecordingTraceHost(600, 400);
    TraceCase(s, session, host, c);
    EXPECT_EQ(host.rows.size(), c.count);
    if (host.rows.size() < c.lastRows.size()) continue;
    const std::vector<std::string> tail(host.rows.end() - c.lastRows.size(), host.rows.end());
    EXPECT_EQ(tail, c.lastRows);
    for (size_t i = 1; i < host.rows.size(); ++i)
      EXPECT_NE(host.rows[i].substr(0, 10), host.rows[i - 1].substr(0, 10)) << "row " << i;
  }
}

// A stop seen in the pause before a segment, or before the trace began (the retrace of
// an integration draw, a slider step stopped in its event pumps), ends the trace where
// it is: the end's point is not joined to the last point by a straight chord.
TEST_F(Tracing, AStopOutsideTheEventPumpDrawsNoFinalPoint) {
  struct Case {
    const char* name;
    Tracer tracer;
    int stopAtWait;  // 0: stopped before the trace
  };
  s.graphRight = 502;  // square for the curves in t
  s.tStart = 0;
  s.tEnd = 6;
  for (const Case& c :
       {Case{"rectangular before", Tracer::Rectangular, 0},
        Case{"rectangular in a pause", Tracer::Rectangular, 20},
        Case{"polar before", Tracer::Polar, 0}, Case{"polar in a pause", Tracer::Polar, 20}}) {
    SCOPED_TRACE(c.name);
    StartDrawing();
    host = RecordingTraceHost(400, 400);
    if (c.stopAtWait == 0) session.RequestStop();
    host.onWait = [this, &c](int wait) {
      if (wait == c.stopAtWait) session.RequestStop();
    };
    Point end;
    if (c.tracer == Tracer::Rectangular) {
      s.funcText = "sin(x)";
      TraceRectangular(TracePartsOf(s), session, host);
      end = WorldToImage(s, s.domainEnd, std::sin(s.domainEnd));
    } else {
      s.funcText = "2+sin(t)";
      TracePolar(TracePartsOf(s), session, host);
      const double r = 2 + std::sin(s.tEnd);
      end = WorldToImage(s, r * std::cos(s.tEnd), r * std::sin(s.tEnd));
    }
    EXPECT_EQ(host.Segments().size(), static_cast<std::size_t>(c.stopAtWait))
        << "no segment after the stop";
    for (const auto& seg : host.Segments()) {
      EXPECT_FALSE(seg.points[1] == end) << "a segment to the end's point";
    }
    EXPECT_FALSE(host.hidden) << "a stopped trace leaves the listing window alone";
  }
}

// The curve runs through the listed points and ends at the end's own point, with no
// stroke from a point a rounding short of the end up to it.
TEST_F(Tracing, TheCurveEndsAtTheEndsOwnPointOnce) {
  s.domainStart = -2;
  s.domainEnd = 2;
  s.stepSize = 1;
  s.funcText = "int(x)";
  TraceRectangular(TracePartsOf(s), session, host);
  using Pixel = std::pair<int, int>;
  std::vector<Pixel> ends;
  for (const auto& seg : host.Segments()) ends.emplace_back(seg.points[1].x, seg.points[1].y);
  std::vector<Pixel> points;
  for (double x : {-1, 0, 1, 2}) {
    const Point p = WorldToImage(s, x, x);
    points.emplace_back(p.x, p.y);
  }
  EXPECT_EQ(ends, points);
}

// Each row's value is the function's at the x the row lists: the variable is the
// start plus a whole number of steps, not a sum of steps that sits just below an integer.
struct GridCase {
  const char* name;
  Tracer tracer;
  double from, to, step;
  int scale;  // the function is int(scale * v)
};

// Traces int(scale * v): f(x), r(t), or y(t) with x(t) = t.
void TraceWholePart(AppState& s, DrawSession& session, RecordingTraceHost& host,
                    const GridCase& c) {
  s.stepSize = c.step;
  s.domainStart = s.tStart = c.from;
  s.domainEnd = s.tEnd = c.to;
  const std::string variable = c.tracer == Tracer::Rectangular ? "x" : "t";
  const std::string text = "int(" + std::to_string(c.scale) + "*" + variable + ")";
  s.funcText = text;
  switch (c.tracer) {
    case Tracer::Rectangular: TraceRectangular(TracePartsOf(s), session, host); break;
    case Tracer::Polar: TracePolar(TracePartsOf(s), session, host); break;
    case Tracer::Parametric:
      s.funcText = "0";
      s.xFuncText = "t";
      s.yFuncText = text;
      TraceParametric(TracePartsOf(s), session, host);
      break;
  }
}

// The thousandths of a listed value, read from its fixed-point text.
long Thousandths(const std::string& field) {
  return std::lround(std::stod(field) * 1000);
}

TEST_F(Tracing, EachRowListsTheValueAtItsOwnX) {
  const GridCase cases[] = {
      {"int(x) by tenths", Tracer::Rectangular, -5, 5, 0.1, 1},
      {"int(x) by eighths", Tracer::Rectangular, -10, 10, 0.125, 1},
      {"int(10x) by tenths", Tracer::Rectangular, -5, 5, 0.1, 10},
      {"polar int(t)", Tracer::Polar, 0, 6.3, 0.1, 1},
      {"parametric int(t)", Tracer::Parametric, 0, 6.3, 0.1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host = RecordingTraceHost(600, 400);
    TraceWholePart(s, session, host, c);
    ASSERT_GT(host.rows.size(), 60u);
    for (const std::string& row : host.rows) {
      const long x = Thousandths(row.substr(0, 10));
      const long scaled = c.scale * x;
      const long whole = scaled >= 0 ? scaled / 1000 : -((-scaled + 999) / 1000);
      EXPECT_EQ(std::stod(row.substr(row.rfind(' ') + 1)), whole) << row;
      EXPECT_NE(row.substr(0, 10), "    -0.000") << "zero is listed as itself";
    }
  }
}

// Within a billionth of a step of zero the variable is zero: where the function has no
// value there, no row lists one at "0.000".
TEST_F(Tracing, NoValueIsListedAtZeroWhereTheFunctionHasNone) {
  const EndCase cases[] = {
      {"1/x by tenths", Tracer::Rectangular, -5, 5, 0.1, "1/x", 100, {"     5.000       0.2000"}},
      {"ln(x) by hundredths",
       Tracer::Rectangular,
       -1,
       1,
       0.01,
       "ln(x)",
       100,
       {"     1.000       0.0000"}},
      {"polar 1/t by tenths", Tracer::Polar, -3, 3, 0.1, "1/t", 60, {"     3.000       0.3333"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host = RecordingTraceHost(600, 400);
    TraceCase(s, session, host, c);
    EXPECT_EQ(host.rows.size(), c.count);
    for (const std::string& row : host.rows) {
      EXPECT_NE(row.substr(0, 10), "     0.000") << row;
      EXPECT_NE(row.substr(0, 10), "    -0.000") << row;
    }
    ASSERT_FALSE(host.rows.empty());
    EXPECT_EQ(host.rows.back(), c.lastRows.back());
  }
}

// Beside -1E300 a step of 0.125 is lost to rounding: the trace stops there and hands the
// step and the range back, instead of stepping on the spot until Cancel Draw.
struct StallCase {
  const char* name;
  std::optional<StepTooSmall> (*trace)(const TraceParts&, DrawSession&, TraceHost&);
  const char* text;  // f(x) or r(t); y(t) with x(t) = t
  double step;
  size_t rows;
};

TEST_F(Tracing, AStepThatNoLongerMovesTheVariableStopsTheTrace) {
  const StallCase cases[] = {
      {"rectangular", TraceRectangular, "x", 0.125, 1},
      {"rectangular, undefined at the start", TraceRectangular, "sqrt(x)", 0.125, 0},
      {"polar", TracePolar, "1", 0.125, 1},
      {"parametric", TraceParametric, "t", 0.125, 0},  // values this large list no row
      {"sequence", TraceSequence, "x", 1, 1},
      {"sequence, undefined at the start", TraceSequence, "sqrt(x)", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host = RecordingTraceHost(600, 400);
    // Cancel Draw after a while, so that a trace stepping on the spot ends all the same.
    host.onPump = [this](int pump) {
      if (pump == 1000) session.RequestStop();
    };
    StartDrawing();
    s.domainStart = s.tStart = -1e300;
    s.domainEnd = s.tEnd = 1e300;
    s.stepSize = c.step;
    s.funcText = c.trace == TraceParametric ? "0" : c.text;
    s.xFuncText = "t";
    s.yFuncText = c.text;
    const std::optional<StepTooSmall> stall = c.trace(TracePartsOf(s), session, host);
    ASSERT_TRUE(stall.has_value());
    EXPECT_EQ(stall->step, c.step);
    EXPECT_EQ(stall->from, -1e300);
    EXPECT_EQ(stall->to, 1e300);
    EXPECT_TRUE(s.drawing) << "not cancelled";
    EXPECT_LT(host.pumps, 10);
    EXPECT_EQ(host.rows.size(), c.rows);
    EXPECT_FALSE(s.evalFailed);
  }
  s.domainStart = -5;
  s.domainEnd = 5;
  s.stepSize = 0.1;
  s.funcText = "x";
  EXPECT_FALSE(TraceRectangular(TracePartsOf(s), session, host).has_value())
      << "an ordinary range runs to its end";
}

TEST(StepTooSmall, TheMessageNamesTheStepAndTheRange) {
  const std::pair<StepTooSmall, const char*> cases[] = {
      {{0.125, -1e300, 1e300}, "The step 0.125 is too small for the range -1E300 to 1E300."},
      {{1, 1e17, 2.5e17}, "The step 1 is too small for the range 1E17 to 2.5E17."},
      {{2.5e-7, 100, 1e-5}, "The step 2.5E-7 is too small for the range 100 to 1E-5."},
  };
  for (const auto& [stall, text] : cases) EXPECT_EQ(StepTooSmallMessage(stall), text);
}

TEST_F(Tracing, ParametricPointIsUndefinedWhenEitherPartIs) {
  s.tStart = 0;
  s.tEnd = 2;
  s.xFuncText = "sqrt(t-1)";  // undefined before t = 1
  s.yFuncText = "t";
  TraceParametric(TracePartsOf(s), session, host);
  ASSERT_FALSE(host.rows.empty());
  EXPECT_EQ(host.rows.front().substr(0, 10), "     1.000");
}

TEST_F(Tracing, ParametricRowsTooLargeToListAreDroppedWithoutABlankLine) {
  s.tStart = 0;
  s.tEnd = 0.35;
  s.xFuncText = "t*1E8";  // 1e7 from t = 0.1 on
  s.yFuncText = "t";
  TraceParametric(TracePartsOf(s), session, host);
  ASSERT_EQ(host.rows.size(), 1u);
  EXPECT_EQ(host.rows[0], "     0.000       0.0000       0.0000");
}

TEST_F(Tracing, SliderRedrawsWriteNoRows) {
  StartDrawing(DrawKind::SliderSweep);
  s.funcText = "x";
  host.rows = {"kept"};
  TraceRectangular(TracePartsOf(s), session, host);
  EXPECT_EQ(host.rows, std::vector<std::string>{"kept"}) << "rectangular keeps the last listing";
  s.funcText = "1";
  TracePolar(TracePartsOf(s), session, host);
  EXPECT_TRUE(host.rows.empty()) << "polar clears it and writes nothing";
}

TEST(DrawSpeed, TrackBarPositionsGiveTheDelays) {
  EXPECT_EQ(DrawDelayForSpeed(0), 80);
  EXPECT_EQ(DrawDelayForSpeed(1), 40);
  EXPECT_EQ(DrawDelayForSpeed(2), 5);
  EXPECT_EQ(DrawDelayForSpeed(3), 0);
}

}  // namespace
}  // namespace grafyx
