/*
 * Checks how a data table's points are drawn. DrawDataSymbol draws one text character per point,
 * and PlotIt goes through the used rows drawing symbols and then, when dataConnect is set, joins
 * consecutive rows that both have values. The fixture fixes the graph area and world bounds of
 * ±10, and records every canvas call through RecordingTraceHost. Cancelling goes through the
 * host's onPump hook, which calls session.RequestStop at a chosen pump count; this shows that
 * events run before each row of the symbol pass and again before each segment of the line.
 */
#include "data/data_plot.h"

#include <gtest/gtest.h>

#include "../graph/trace_host_fixture.h"
#include "graph/viewport.h"
#include "record_parts.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

class DataPlot : public ::testing::Test {
 protected:
  // The graph area runs from (100, 50) to (702, 452) in image pixels; WorldToImage maps world
  // points into it for the expected positions.
  void SetUp() override {
    s.graphLeft = 100;
    s.graphTop = 50;
    s.graphRight = 702;
    s.graphBottom = 452;
    session.SetPace(0);
    s.fontColor = 0x00AA00;
    s.xMin = s.yMin = -10;
    s.xMax = s.yMax = 10;
  }
  // The text operations in the order they were drawn, which are the data symbols.
  std::vector<RecordingCanvas::Op> Symbols() const {
    std::vector<RecordingCanvas::Op> texts;
    for (const auto& op : host.canvas.ops)
      if (op.kind == RecordingCanvas::Kind::Text) texts.push_back(op);
    return texts;
  }
  AppState s;
  DrawSession session{s};
  RecordingTraceHost host{600, 400};  // text 8 pixels wide per character, 16 high
};

// The character's size differs by symbol: 12 for "o", "+" and "x", 14 for ".". The character is
// placed 2 pixels left of its point and up by h (6, or 10 for "."). After each symbol the canvas
// font is back at size 14 and the host has waited once.
TEST_F(DataPlot, SymbolsAreCharactersCentredByTheirSize14Extents) {
  struct Case {
    int symbol;
    const char* character;
    int size;
    int h;  // nearest(factor * 16)
  };
  const Case cases[] = {{1, "o", 12, 6}, {2, "+", 12, 6}, {3, "x", 12, 6}, {4, ".", 14, 10}};
  for (const Case& c : cases) {
    // A fresh host per case starts the operation list and the counters from empty.
    host = RecordingTraceHost(600, 400);
    s.dataSymbol = c.symbol;
    DrawDataSymbol(PlotPartsOf(s), session, host, 2, -3);
    const auto symbols = Symbols();
    ASSERT_EQ(symbols.size(), 1u);
    const Point p = WorldToImage(s, 2, -3);
    EXPECT_EQ(symbols[0].text, c.character);
    EXPECT_EQ(symbols[0].font.size, c.size);
    EXPECT_EQ(symbols[0].font.color, 0x00AA00u);
    EXPECT_EQ(symbols[0].points[0], (Point{p.x - 2, p.y - c.h}))
        << c.character;  // w = nearest(1.6)
    EXPECT_EQ(host.canvas.font.size, 14) << "the font goes back to size 14";
    EXPECT_EQ(host.waits, 1);
  }
}

// The "nan" and empty y cells in rows 3 and 4 give no point, so only four symbols are drawn. The
// line breaks at the gap instead of running from row 2 to row 5. A finished plot clears s.drawing.
TEST_F(DataPlot, RowsWithoutValuesBreakTheJoiningLine) {
  DataTable table =
      TableOf({{"1", "1"}, {"2", "4"}, {"3", "nan"}, {"4", ""}, {"5", "2"}, {"6", "3"}});
  s.dataConnect = true;
  EXPECT_EQ(PlotIt(PlotPartsOf(s), table, session, host, 1, 2), PlotResult::Finished);
  EXPECT_FALSE(s.drawing);
  const auto symbols = Symbols();
  ASSERT_EQ(symbols.size(), 4u);
  const auto segments = host.Segments();
  ASSERT_EQ(segments.size(), 2u) << "rows 1 to 2, then rows 5 to 6";
  EXPECT_EQ(segments[0].points[0], WorldToImage(s, 1, 1));
  EXPECT_EQ(segments[0].points[1], WorldToImage(s, 2, 4));
  EXPECT_EQ(segments[1].points[0], WorldToImage(s, 5, 2)) << "the line starts afresh at row 5";
  EXPECT_EQ(segments[1].points[1], WorldToImage(s, 6, 3));
  EXPECT_EQ(segments[0].pen.color, s.graphColor);
}

// Without connecting there are no lines, and the two pumps match the two rows.
TEST_F(DataPlot, WithoutConnectOnlySymbolsAreDrawn) {
  DataTable table = TableOf({{"1", "1"}, {"2", "4"}});
  PlotIt(PlotPartsOf(s), table, session, host, 1, 2);
  EXPECT_EQ(Symbols().size(), 2u);
  EXPECT_TRUE(host.canvas.Lines().empty());
  EXPECT_EQ(host.pumps, 2) << "events run before each row";
}

// Column 2 is x and column 1 is y here, so the first row gives the point (1, 6) from "2*3". Symbol
// 2 is "+" at size 12, hence the offset (2, 6). Row 3 has cells but lies past rowsUsed of 2, so it
// is skipped.
TEST_F(DataPlot, ReadsTheCellsAsTheyStand) {
  // An expression is plotted at its value; columns may be swapped; rows beyond
  // rowsUsed are not plotted.
  DataTable table = TableOf({{"2*3", "1"}, {"7", "2"}});
  table.grid.SetCell(1, 3, "8");
  table.grid.SetCell(2, 3, "8");
  s.dataSymbol = 2;
  PlotIt(PlotPartsOf(s), table, session, host, 2, 1);
  const auto symbols = Symbols();
  ASSERT_EQ(symbols.size(), 2u);
  const Point p = WorldToImage(s, 1, 6);
  EXPECT_EQ(symbols[0].points[0], (Point{p.x - 2, p.y - 6}));
  EXPECT_EQ(table.grid.Cell(1, 1), "2*3") << "plotting does not check the table";
}

// The point (100, -50) lies outside the bounds. The bounds stay as they are and the symbol is
// still drawn, off the canvas.
TEST_F(DataPlot, PointsOutsideTheBoundsAreNotBroughtIntoView) {
  DataTable table = TableOf({{"100", "-50"}});
  PlotIt(PlotPartsOf(s), table, session, host, 1, 2);
  EXPECT_EQ(s.xMax, 10);
  EXPECT_EQ(s.yMin, -10);
  const auto symbols = Symbols();
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_GT(symbols[0].points[0].x, host.canvas.Width());
}

// The stop comes at the third pump, before row 3, so two symbols stand and the joining pass never
// starts.
TEST_F(DataPlot, CancelStopsBeforeTheNextRowWithoutJoiningLines) {
  DataTable table = TableOf({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
  s.dataConnect = true;
  host.onPump = [this](int pump) {
    if (pump == 3) session.RequestStop();  // Cancel Draw while row 2's symbol is shown
  };
  EXPECT_EQ(PlotIt(PlotPartsOf(s), table, session, host, 1, 2), PlotResult::Cancelled);
  EXPECT_EQ(Symbols().size(), 2u);
  EXPECT_TRUE(host.canvas.Lines().empty());
  EXPECT_TRUE(s.drawing) << "a cancelled plot leaves drawing set";
}

// Pumps 1 to 4 come before the four symbol rows, and 5 and 6 before the line reaches rows 2 and 3.
// Stopping at 6 leaves one segment.
TEST_F(DataPlot, CancelWhileJoiningStopsTheLine) {
  DataTable table = TableOf({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
  s.dataConnect = true;
  host.onPump = [this](int pump) {
    if (pump == 6) session.RequestStop();  // 4 symbol rows, then rows 2 and 3 of the line
  };
  EXPECT_EQ(PlotIt(PlotPartsOf(s), table, session, host, 1, 2), PlotResult::Cancelled);
  EXPECT_EQ(Symbols().size(), 4u);
  EXPECT_EQ(host.Segments().size(), 1u);
}

}  // namespace
}  // namespace grafyx
