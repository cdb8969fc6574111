/*
 * Checks the screen geometry of the graph: rounding with halves going to the even neighbour, the
 * window and graph rectangle chosen for a screen size and plot mode, and the mapping between world
 * coordinates and screen pixels or graph-image pixels. It also checks that far or NaN values are
 * clamped.
 */
#include "graph/viewport.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

TEST(Nearest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(Nearest(0.5L), 0);
  EXPECT_EQ(Nearest(1.5L), 2);
  EXPECT_EQ(Nearest(2.5L), 2);
  EXPECT_EQ(Nearest(-2.5L), -2);
  EXPECT_EQ(Nearest(950.4L), 950);
}

struct LayoutCase {
  int screenWidth, screenHeight;
  int windowWidth, windowHeight;
  // Rectangles read as left, top, right, bottom; the square one keeps the same left, top and
  // bottom, so it is 618 wide and 618 tall.
  Rect rectangular, square;
};

TEST(Layout, WindowAndGraphRectangleForKnownScreens) {
  const LayoutCase cases[] = {
      {1920, 1080, 1728, 950, {207, 95, 1244, 713}, {207, 95, 825, 713}},
      {1366, 768, 1229, 676, {147, 68, 884, 507}, {147, 68, 586, 507}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.screenWidth);
    const WindowSize w = GraphWindowSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(w.width, c.windowWidth);
    EXPECT_EQ(w.height, c.windowHeight);
    for (PlotMode mode : {PlotMode::kRectangular, PlotMode::kDataPoints, PlotMode::kIntegration})
      EXPECT_EQ(GraphRectangle(w.width, w.height, mode), c.rectangular);
    for (PlotMode mode : {PlotMode::kPolar, PlotMode::kParametric})
      EXPECT_EQ(GraphRectangle(w.width, w.height, mode), c.square);
  }
}

class Mapping : public ::testing::Test {
 protected:
  // These bounds are the rectangular graph of a 1920x1080 screen; the world window is left at the
  // AppState defaults, which the corner test expects to be -5 to 5 on both axes.
  void SetUp() override {
    s.graphLeft = 207;
    s.graphTop = 95;
    s.graphRight = 1244;
    s.graphBottom = 713;
  }
  AppState s;
};

TEST_F(Mapping, BoundsFallJustOutsideTheImage) {
  EXPECT_EQ(WorldToPixel(s, -5, 5), (Point{207, 95}));
  // Image coordinates are pixel coordinates less the graph's top-left corner and less one more, so
  // (207, 95) becomes (-1, -1).
  EXPECT_EQ(WorldToImage(s, -5, 5), (Point{-1, -1}));
  // xMax lands two columns right of the image's last column (width - 1 = 1034).
  EXPECT_EQ(WorldToImage(s, 5, -5), (Point{1244 - 207 - 1, 713 - 95 - 1}));
  EXPECT_EQ(WorldToImage(s, 0, 0), (Point{518, 308}));  // 518.5 and 309 - 1: halves to even
}

TEST_F(Mapping, FarPointsAreClampedNotOverflowed) {
  // An off-scale x is clamped to 1 below and to 2147483647 above, and NaN takes the lower clamp; y
  // runs the other way.
  EXPECT_EQ(WorldToPixel(s, -1e300, 0).x, 1);
  // 1 - 207 - 1 = -207.
  EXPECT_EQ(WorldToImage(s, -1e300, 0).x, -s.graphLeft);
  EXPECT_EQ(WorldToPixel(s, 1e300, 0).x, 2147483647);
  EXPECT_EQ(WorldToPixel(s, 0, -1e300).y, 2147483647);
  EXPECT_EQ(WorldToPixel(s, 0, 1e300).y, 1);
  EXPECT_EQ(WorldToPixel(s, std::numeric_limits<double>::quiet_NaN(), 0).x, 1);
  EXPECT_GT(WorldToImage(s, 1e300, 0).x, 2147483647 - 300);  // still far off the image
}

TEST_F(Mapping, PixelToWorldCornersAreTheBounds) {
  EXPECT_EQ(PixelToWorld(s, 0, 0), (std::pair<double, double>{-5, 5}));
  EXPECT_EQ(PixelToWorld(s, 1244 - 207, 713 - 95), (std::pair<double, double>{5, -5}));
}

}  // namespace
}  // namespace grafyx
