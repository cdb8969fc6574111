#include "platform/clip_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace grafyx {
namespace {

const QRectF kArea(0, 0, 100, 50);

TEST(ClipGeometry, ALineKeepsOnlyItsPartInsideTheArea) {
  struct Case {
    QLineF line;
    std::optional<QLineF> want;
  };
  const Case cases[] = {
      {QLineF(10, 10, 90, 40), QLineF(10, 10, 90, 40)},    // wholly inside
      {QLineF(-50, 25, 150, 25), QLineF(0, 25, 100, 25)},  // through both sides
      {QLineF(50, -50, 50, 100), QLineF(50, 0, 50, 50)},   // through top and bottom
      {QLineF(-10, -10, 20, 20), QLineF(0, 0, 20, 20)},    // in through a corner
      {QLineF(120, 10, 200, 40), std::nullopt},            // right of it
      {QLineF(-20, 40, 30, 90), std::nullopt},             // past the corner
      {QLineF(90, 60, 90, 60), std::nullopt},              // a point outside
  };
  for (const Case& c : cases) {
    const std::optional<QLineF> got = ClipLine(c.line, kArea);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.line.x1() << "," << c.line.y1();
    if (!got) continue;
    EXPECT_NEAR(got->x1(), c.want->x1(), 1e-9);
    EXPECT_NEAR(got->y1(), c.want->y1(), 1e-9);
    EXPECT_NEAR(got->x2(), c.want->x2(), 1e-9);
    EXPECT_NEAR(got->y2(), c.want->y2(), 1e-9);
  }
}

TEST(ClipGeometry, APolylineLeavingAndComingBackSplitsIntoRuns) {
  const QPolygonF wave{{10, 10}, {50, 80}, {90, 10}, {95, 20}};
  const auto runs = ClipPolyline(wave, kArea);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].front(), QPointF(10, 10));
  EXPECT_NEAR(runs[0].back().y(), 50, 1e-9);
  EXPECT_NEAR(runs[1].front().y(), 50, 1e-9);
  EXPECT_EQ(runs[1].size(), 3);  // the way back in, then on to the last point
  EXPECT_EQ(runs[1].back(), QPointF(95, 20));
  EXPECT_TRUE(ClipPolyline(QPolygonF{{200, 0}, {300, 10}}, kArea).empty());
}

TEST(ClipGeometry, APolygonIsCutToTheSameRegionInsideTheArea) {
  // A triangle reaching past the right edge keeps the quadrilateral inside it.
  const QPolygonF triangle{{60, 10}, {160, 10}, {60, 40}};
  const QPolygonF cut = ClipPolygon(triangle, kArea);
  double area = 0;
  for (qsizetype i = 0; i < cut.size(); ++i) {
    const QPointF& a = cut[i];
    const QPointF& b = cut[(i + 1) % cut.size()];
    area += a.x() * b.y() - b.x() * a.y();
  }
  // Full triangle 1500; the part right of x = 100 is a triangle of 60 x 18 / 2 = 540.
  EXPECT_NEAR(std::abs(area) / 2, 1500 - 540, 1e-6);
  for (const QPointF& p : cut) EXPECT_LE(p.x(), 100.0);
  EXPECT_TRUE(ClipPolygon(QPolygonF{{200, 0}, {300, 0}, {250, 40}}, kArea).isEmpty());
}

}  // namespace
}  // namespace grafyx
