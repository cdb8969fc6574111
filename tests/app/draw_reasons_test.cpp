/*
 * Checks the text in the StatusBar1 label that explains why a graph came out empty or flat. Each
 * test picks a mode, enters a function through the editor and draws at full speed, then reads that
 * label. The expected reasons are: a function with no value over the domain, a letter read as a
 * parameter that is still 0, and a curve or set of points lying wholly outside the axes. An empty
 * text means the graph showed. None of these cases may raise a message box, so the tests end by
 * checking that ui.Messages() is empty.
 */
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "data/data_table.h"
#include "support/gui_fixture.h"

namespace grafyx {
namespace {

class DrawReasons : public GuiTest {
 protected:
  // The answer is queued before Function1 is triggered, because the editor opens as a modal dialog
  // and takes the next queued responder. The speed slider is then put at 3 and Draw2Btn gets a
  // real mouse click.
  void DrawFunction(const QString& text) {
    ui.AnswerDialog([text](QDialog& d) {
      SetEditText(d, "Edit1", text);
      return ModalResult::Ok;
    });
    Item("Function1").trigger();
    Child<QSlider>("TrackBar1").setValue(3);  // Fast
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  QString StatusArea() { return Label("StatusBar1").text(); }
};

TEST_F(DrawReasons, TheStatusAreaSaysWhyAGraphIsEmptyOrFlatWithoutAMessageBox) {
  struct Row {
    char mode;
    const char* function;
    const char* said;
  };
  // The expected texts show the domain of each mode: x from -5 to 5 in mode '1' and t from 0 to
  // 6.3 in mode '2'. A parameter hint follows the no-value reason on a new line.
  const Row rows[] = {
      {'1', "1/0", "1/0 has no value between -5 and 5"},
      {'1', "e^x", "e is the parameter e, now 0; for Euler's number use exp(x)"},
      {'1', "ln(a)",
       "ln(a) has no value between -5 and 5\n"
       "a is the parameter a, now 0; set it under Edit | Parameters"},
      {'2', "sqrt(-1-t)", "sqrt(-1-t) has no value for t between 0 and 6.3"},
  };
  for (const Row& row : rows) {
    ClickChoice(row.mode);
    DrawFunction(QString::fromUtf8(row.function));
    EXPECT_EQ(StatusArea(), QString::fromUtf8(row.said)) << row.function;
    // heightForWidth is the height the wrapped text needs at the label's present width, so a
    // two-line reason must not be clipped.
    EXPECT_GE(Label("StatusBar1").height(),
              Label("StatusBar1").heightForWidth(Label("StatusBar1").width()))
        << "every line of it shows";
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DrawReasons, AGraphAsExpectedTakesTheLastReasonAway) {
  ClickChoice('1');
  DrawFunction(QStringLiteral("1/0"));
  // ASSERT, not EXPECT: the empty check below only means something if 1/0 first left a reason
  // there.
  ASSERT_FALSE(StatusArea().isEmpty());
  DrawFunction(QStringLiteral("x^2"));
  EXPECT_EQ(StatusArea(), QString());
}

// A curve or a set of points wholly beyond the axes leaves the graph empty: the status
// area says where they went; one that shows, even only in part, says nothing.
TEST_F(DrawReasons, ACurveBeyondTheAxesSaysSo) {
  struct Row {
    char mode;
    const char* function;
    const char* said;
  };
  // Over x from -5 to 5, x+100 runs from 95 to 105 and -x^2-6 stays at or below -6. x+9 gives 4 at
  // x = -5, its shown left end. 50*x+100 runs from -150 to 350 and passes 0 at x = -2.
  const Row rows[] = {
      {'1', "x+100", "The curve lies outside the axes."},
      {'1', "-x^2-6", "The curve lies outside the axes."},
      {'2', "100+t", "The curve lies outside the axes."},
      {'1', "x+9", ""},       // its left end shows
      {'1', "50*x+100", ""},  // crosses the graph steeply
  };
  for (const Row& row : rows) {
    ClickChoice(row.mode);
    DrawFunction(QString::fromUtf8(row.function));
    EXPECT_EQ(StatusArea(), QString::fromUtf8(row.said)) << row.function;
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DrawReasons, PlottedPointsBeyondTheAxesSaySo) {
  ClickChoice('4');
  ui.log.clear();
  program().drawSession().SetPace(0);
  DataTable& table = program().table();
  // Column 1 takes x and column 2 takes y, starting at row 1. rowsUsed is then set to the count.
  // The second call writes 2 points after 4, so rows 3 and 4 keep the old values but lie past
  // rowsUsed.
  const auto plot = [&](const std::vector<std::pair<std::string, std::string>>& points) {
    for (int row = 1; row <= static_cast<int>(points.size()); ++row) {
      table.grid.SetCell(1, row, points[row - 1].first);
      table.grid.SetCell(2, row, points[row - 1].second);
    }
    table.rowsUsed = static_cast<int>(points.size());
    Item("PlotData1").trigger();
  };
  plot({{"2", "52"}, {"3", "67"}, {"4", "95"}, {"1", "60"}});  // hours and marks
  EXPECT_EQ(StatusArea(), QStringLiteral("The points lie outside the axes."));
  // Only (3, 4.5) is inside the axes, and that one point is enough to clear the text.
  plot({{"2", "52"}, {"3", "4.5"}});
  EXPECT_EQ(StatusArea(), QString()) << "one point shows";
}

// The parameter's hint belongs to the graph drawn: a new mode choice starts without it.
TEST_F(DrawReasons, ANewModeChoiceTakesTheParameterHintAway) {
  ClickChoice('1');
  DrawFunction(QStringLiteral("a*x"));
  ASSERT_EQ(StatusArea(),
            QStringLiteral("a is the parameter a, now 0; set it under Edit | Parameters"));
  // Exit1 closes the graph screen. ClickChoice('2') then opens it in polar mode, and the hint left
  // by a*x must not carry over.
  Item("Exit1").trigger();
  ClickChoice('2');
  EXPECT_EQ(StatusArea(), QString());
}

}  // namespace
}  // namespace grafyx
