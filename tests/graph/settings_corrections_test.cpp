/*
 * Checks the corrections applied to settings before drawing: CorrectDomain keeps the x domain
 * inside the axes and forwards, CorrectAxesBounds widens empty or inverted axes, ties the domain
 * to the x axis and derives the step, and CorrectStepSize replaces a zero or negative step. Each
 * case builds a fresh AppState so no correction carries over.
 */
#include "graph/settings_corrections.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

struct Range {
  double start, end;
};

TEST(CorrectDomain, KeepsTheXDomainInsideTheAxesAndForwards) {
  struct Case {
    Range domain;
    Range t;
    Range wantDomain;
    Range wantT;
  };
  // The axes are -5..5 throughout.
  const Case cases[] = {
      {{-2, 3}, {0, 6.3}, {-2, 3}, {0, 6.3}},    // already sound
      {{2, -1}, {0, 6.3}, {2, 2}, {0, 6.3}},     // backwards: collapses onto its start
      {{-10, 3}, {0, 6.3}, {-5, 3}, {0, 6.3}},   // start below the axes
      {{-1, 12}, {0, 6.3}, {-1, 5}, {0, 6.3}},   // end beyond the axes
      {{7, 9}, {0, 6.3}, {7, 7}, {0, 6.3}},      // wholly right of the axes
      {{-9, -7}, {0, 6.3}, {-5, -5}, {0, 6.3}},  // wholly left: start moves up, end follows
      {{-2, 3}, {4, 1}, {-2, 3}, {4, 4}},        // t backwards collapses onto its start
      {{-2, 3}, {-50, 50}, {-2, 3}, {-50, 50}},  // t is not bounded by the axes
  };
  for (const Case& c : cases) {
    AppState s;
    s.xMin = -5;
    s.xMax = 5;
    s.domainStart = c.domain.start;
    s.domainEnd = c.domain.end;
    s.tStart = c.t.start;
    s.tEnd = c.t.end;
    CorrectDomain(s);
    SCOPED_TRACE(testing::Message() << c.domain.start << ".." << c.domain.end << " t " << c.t.start
                                    << ".." << c.t.end);
    EXPECT_EQ(s.domainStart, c.wantDomain.start);
    EXPECT_EQ(s.domainEnd, c.wantDomain.end);
    EXPECT_EQ(s.tStart, c.wantT.start);
    EXPECT_EQ(s.tEnd, c.wantT.end);
  }
}

TEST(CorrectAxesBounds, WidensRangesTiesTheDomainAndDerivesTheStep) {
  using enum PlotMode;
  struct Case {
    const char* name;
    PlotMode mode;
    bool changed;
    bool sequence;
    Range x, y;
    Range wantX, wantY, wantDomain;
    double wantStep;
  };
  // The domain starts at 1..2 and the step at 0.1 in every case.
  const Case cases[] = {
      {"inverted x", kRectangular, true, false, {3, 1}, {-5, 5}, {3, 4}, {-5, 5}, {3, 4}, 0.01},
      {"empty y", kRectangular, true, false, {-5, 5}, {2, 2}, {-5, 5}, {2, 3}, {-5, 5}, 0.1},
      {"wide x caps step",
       kRectangular,
       true,
       false,
       {-50, 50},
       {-5, 5},
       {-50, 50},
       {-5, 5},
       {-50, 50},
       0.125},
      {"unchanged keeps step",
       kRectangular,
       false,
       false,
       {-50, 50},
       {-5, 5},
       {-50, 50},
       {-5, 5},
       {-50, 50},
       0.1},
      {"integration keeps domain",
       kIntegration,
       true,
       false,
       {3, 8},
       {-5, 5},
       {3, 8},
       {-5, 5},
       {1, 2},
       0.05},
      {"polar ties domain", kPolar, true, false, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, 0.08},
      {"sequence forces 1",
       kRectangular,
       true,
       true,
       {0, 10},
       {-5, 5},
       {0, 10},
       {-5, 5},
       {0, 10},
       1},
      {"sequence forces 1 unchanged",
       kRectangular,
       false,
       true,
       {-5, 5},
       {-5, 5},
       {-5, 5},
       {-5, 5},
       {-5, 5},
       1},
  };
  // Per the rows, an inverted or empty axis gets max = min + 1; when axesChanged is set the step
  // becomes the x width over 100, at most 0.125 (3..4 gives 0.01, -4..4 gives 0.08, -50..50 is
  // capped); a sequence always gets 1; the domain follows the x axis except in integration mode.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState s;
    s.plotMode = c.mode;
    s.axesChanged = c.changed;
    s.xMin = c.x.start;
    s.xMax = c.x.end;
    s.yMin = c.y.start;
    s.yMax = c.y.end;
    s.domainStart = 1;
    s.domainEnd = 2;
    s.stepSize = 0.1;
    CorrectAxesBounds(s, s.plotMode, c.sequence);
    EXPECT_EQ(s.xMin, c.wantX.start);
    EXPECT_EQ(s.xMax, c.wantX.end);
    EXPECT_EQ(s.yMin, c.wantY.start);
    EXPECT_EQ(s.yMax, c.wantY.end);
    EXPECT_EQ(s.domainStart, c.wantDomain.start);
    EXPECT_EQ(s.domainEnd, c.wantDomain.end);
    // Compared within rounding, since the derived step comes from dividing the width.
    EXPECT_DOUBLE_EQ(s.stepSize, c.wantStep);
  }
}

// Per the rows, -0.0 counts as zero, and a tiny positive step such as 1e-6 is kept as it is.
TEST(CorrectStepSize, ZeroBecomesAnEighthAndNegativesTheirMagnitude) {
  const std::pair<double, double> cases[] = {{0.05, 0.05},  {-0.05, 0.05}, {0, 0.125},
                                             {-0.0, 0.125}, {-2, 2},       {1e-6, 1e-6}};
  for (const auto& [step, want] : cases) {
    AppState s;
    s.stepSize = step;
    CorrectStepSize(s);
    EXPECT_EQ(s.stepSize, want) << step;
  }
}

}  // namespace
}  // namespace grafyx
