/*
 * Checks the pointer readout over the graph: x and y in rectangular and integration modes, r and
 * theta in polar mode, four decimals with the default locale's separator, and the angle PolarAngle
 * gives within 0 to 2π.
 */
#include "graph/pointer_readout.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <numbers>

#include "state/app_state.h"

namespace grafyx {
namespace {

class Readout : public ::testing::Test {
 protected:
  void SetUp() override {
    s.graphLeft = 207;
    s.graphTop = 95;
    s.graphRight = 1244;
    s.graphBottom = 713;
  }
  // QLocale::setDefault holds for the whole process, so each test puts the C locale back to keep
  // the German separator out of other tests.
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
  AppState s;
};

TEST_F(Readout, RectangularShowsXAndY) {
  QLocale::setDefault(QLocale::c());
  // Offsets count from the graph's top left: 0,0 is xMin and yMax, and 1037,618, the graph's width
  // and height, is xMax and yMin on the -5..5 axes.
  EXPECT_EQ(PointerReadout(s, s.plotMode, 0, 0), " x=-5.0000 , y=5.0000");
  EXPECT_EQ(PointerReadout(s, s.plotMode, 1037, 618), " x=5.0000 , y=-5.0000");
  s.plotMode = PlotMode::kIntegration;
  EXPECT_EQ(PointerReadout(s, s.plotMode, 0, 0), " x=-5.0000 , y=5.0000");
}

TEST_F(Readout, PolarShowsRAndTheta) {
  QLocale::setDefault(QLocale::c());
  s.plotMode = PlotMode::kPolar;
  s.graphRight = 825;  // a square of 618 pixels: 61.8 pixels a unit
  EXPECT_EQ(PointerReadout(s, s.plotMode, 309, 618),
            " r=5.0000 , theta=4.7124");  // negative y half-axis
  EXPECT_EQ(PointerReadout(s, s.plotMode, 618, 309),
            " r=5.0000 , theta=0.0000");  // positive x half-axis
  EXPECT_EQ(PointerReadout(s, s.plotMode, 0, 309),
            " r=5.0000 , theta=3.1416");  // negative x half-axis
}

TEST_F(Readout, UsesTheSystemDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(PointerReadout(s, s.plotMode, 0, 0), " x=-5,0000 , y=5,0000");
  s.plotMode = PlotMode::kPolar;
  s.graphRight = 825;
  EXPECT_EQ(PointerReadout(s, s.plotMode, 309, 618), " r=5,0000 , theta=4,7124");
}

TEST(PolarAngle, EveryQuadrantAndHalfAxis) {
  constexpr double pi = std::numbers::pi;
  const struct {
    double x, y, theta;
  } cases[] = {
      {1, 1, pi / 4}, {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4}, {1, 0, 0},
      {-1, 0, pi},    {0, 1, pi / 2},      {0, -1, 3 * pi / 2},  {0, 0, 3 * pi / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_DOUBLE_EQ(PolarAngle(c.x, c.y), c.theta);
    EXPECT_GE(PolarAngle(c.x, c.y), 0);
    EXPECT_LT(PolarAngle(c.x, c.y), 2 * pi);
  }
}

}  // namespace
}  // namespace grafyx
