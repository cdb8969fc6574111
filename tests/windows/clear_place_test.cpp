#include "windows/clear_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grafyx {
namespace {

std::string Shown(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// On a 1366 x 768 screen (30 pixels of it a panel) the graph window's menu bar runs along
// its top, and its integration results and pointer readout stand in the narrow column
// right of the graph, near the screen's right edge.
TEST(ClearPlace, MovesAWindowBesideWhatItWouldCoverWhereTheScreenHasRoom) {
  const QRect area(0, 0, 1366, 738);
  const QRect menuBar(14, 40, 1229, 22);
  const QRect results(1030, 100, 215, 268);
  const QRect readout(1030, 560, 200, 29);
  const std::vector<QRect> parts{menuBar, results, readout};
  struct Row {
    const char* what;
    QRect wanted;
    QRect expected;
  };
  const Row rows[] = {
      {"covering nothing: stays", QRect(300, 200, 268, 262), QRect(300, 200, 268, 262)},
      {"past the screen's edge: moved inside", QRect(1250, 620, 100, 200),
       QRect(1250, 538, 100, 200)},
      {"over the menu bar: below it", QRect(0, 0, 468, 553), QRect(0, 66, 468, 553)},
      {"over the results at the right edge: left of them", QRect(1098, 120, 268, 262),
       QRect(758, 120, 268, 262)},
      {"over the readout: above it, the nearest", QRect(900, 550, 300, 40),
       QRect(900, 516, 300, 40)},
  };
  for (const Row& row : rows) {
    const QRect placed = ClearPlace(row.wanted, parts, area);
    EXPECT_EQ(placed, row.expected) << row.what << ": " << Shown(placed);
    for (const QRect& part : parts) {
      EXPECT_FALSE(placed.intersects(part)) << row.what << ": " << Shown(placed);
    }
  }
}

TEST(ClearPlace, WithoutRoomTheWindowStaysWhereItWasWantedAndHiddenPartsDoNotCount) {
  const QRect area(0, 0, 400, 300);
  const QRect everywhere(0, 0, 400, 300);
  EXPECT_EQ(ClearPlace(QRect(50, 40, 200, 100), {everywhere}, area), QRect(50, 40, 200, 100));
  EXPECT_EQ(ClearPlace(QRect(50, 40, 200, 100), {QRect()}, area), QRect(50, 40, 200, 100));
}

}  // namespace
}  // namespace grafyx
