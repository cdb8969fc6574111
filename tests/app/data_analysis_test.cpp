/*
 * Drives the data window's analysis commands through the DataWindowTest fixture: descriptive
 * statistics into the statistics grid, linear regression into the results box, and plotting the
 * table onto the graph image. Tests type columns, issue menu commands by object name, click
 * buttons with QTest, then read the shared state, the grid's model or the colours of graph pixels.
 * Modal questions are answered in advance with ui.AnswerDialog and ui.AnswerFile, so each answer
 * must be queued before the command that asks; PendingAnswers and ui.unexpected then show that
 * every queued answer was used and that nothing else was asked.
 */
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "data_window_fixture.h"
#include "graph/viewport.h"
#include "platform/color.h"
#include "platform/interaction.h"
#include "windows/plot_options_window.h"
#include "windows/regression_dialog.h"

namespace grafyx {
namespace {

class DataAnalysis : public DataWindowTest {
 protected:
  // Row 0 to 3 of the statistics grid hold mean, standard deviation, median and mode, and column 0
  // holds their titles, as the expectations on FiguresOf show.
  QTableView& statGrid() { return ChildOf<QTableView>(data(), "StatGrid"); }
  QPlainTextEdit& results() { return ChildOf<QPlainTextEdit>(data(), "Memo1"); }
  // Takes the column first and the row second, while the model's index takes the row first; the
  // edit role gives the figure's full text with its leading padding.
  std::string Figure(int col, int row) {
    return statGrid().model()->index(row, col).data(Qt::EditRole).toString().toStdString();
  }
  std::vector<std::string> FiguresOf(int col) {
    return {Figure(col, 0), Figure(col, 1), Figure(col, 2), Figure(col, 3)};
  }
  QStringList ResultLines() { return data().ResultLines(); }
  // Plot Your Data without saving, then the graph window's Plot Data.
  void PlotTheTable() {
    // Leaving with an unsaved table asks whether to save, so No is queued first and the click goes
    // through without a file dialog.
    if (!table().saved) ui.AnswerDialog([](QDialog&) { return ModalResult::No; });
    QTest::mouseClick(&ChildOf<QPushButton>(data(), "CloseToPlot"), Qt::LeftButton);
    Item("PlotData1").trigger();
  }
  // Pixels of `color` in the square of side 2 * reach + 1 around the world point.
  int PixelsNear(double x, double y, Color color, int reach = 8) {
    const QImage& image = screen().GraphImage().Image();
    // WorldToImage maps the world point to image pixels through the current view state; with the
    // default reach of 8 the square holds 17 by 17 = 289 pixels, fewer near the image edge where
    // contains drops points outside.
    const Point p = WorldToImage(state(), x, y);
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const QPoint at(p.x + dx, p.y + dy);
        // Colours are compared exactly, so pixels of a nearby shade do not count.
        if (image.rect().contains(at) && image.pixelColor(at) == ToQColor(color)) ++count;
      }
    }
    return count;
  }
};

TEST_F(DataAnalysis, DescriptiveFillsTheStatisticsGrid) {
  EXPECT_FALSE(statGrid().isVisible());
  // Column 1 gives mean 11 / 5 = 2.2 and standard deviation sqrt(2.8 / 4) = 0.8367, dividing by n
  // - 1; 2 and 3 each occur twice and the mode shown is 2.
  TypeColumns({{"1", "2", "2", "3", "3"}, {"0", "5", "0", "1", "7"}});
  Command("Descriptive1");
  EXPECT_TRUE(statGrid().isVisible());
  EXPECT_TRUE(state().statsShown);
  EXPECT_EQ(FiguresOf(0), (std::vector<std::string>{"MEAN =", "Std_Dev =", "MEDIAN =", "MODE ="}));
  EXPECT_EQ(FiguresOf(1), (std::vector<std::string>{"      2.2000", "      0.8367", "      2.0000",
                                                    "      2.0000"}));
  // 0 occurs twice: the mode is 0 and shows as such
  EXPECT_EQ(FiguresOf(2), (std::vector<std::string>{"      2.6000", "      3.2094", "      1.0000",
                                                    "      0.0000"}));
}

// Figures of eleven or more characters are shown whole: each column is at least as wide as
// its widest figure needs, and no narrower than designed.
TEST_F(DataAnalysis, EveryFigureFitsItsColumn) {
  TypeColumns(
      {{"100000.5", "100000.5", "300001.5"}, {"-1234567.25", "2", "-1234567.25"}, {"1", "2", "3"}});
  Command("Descriptive1");
  // Row 2 is the median and row 3 the mode, so these pick the two figures with the widest text.
  ASSERT_EQ(Figure(1, 2), " 100000.5000");   // eleven characters
  ASSERT_EQ(Figure(2, 3), "-1234567.2500");  // thirteen: longer than the cell form
  QAbstractItemView& view = statGrid();
  for (int c = 0; c <= 3; ++c) {
    SCOPED_TRACE(c);
    // sizeHintForColumn is the width the widest cell needs; 64 is the least width of the title
    // column and 70 that of each figure column.
    EXPECT_LE(view.sizeHintForColumn(c), statGrid().columnWidth(c));
    EXPECT_GE(statGrid().columnWidth(c), c == 0 ? 64 : 70);
  }
}

TEST_F(DataAnalysis, AColumnWithoutValuesLeavesItsFiguresEmptyAndTheNextAreComputed) {
  // x+ has no value, so column 2 has none. Column 1's 4, 1, 3, 2 give mean 2.5 and standard
  // deviation sqrt(5 / 3) = 1.2910, and with no repeated value its mode stays empty; in column 3
  // the value 5 occurs twice and is the mode.
  TypeColumns({{"4", "1", "3", "2"}, {"x+", "x+", "x+", "x+"}, {"5", "7", "5", "9"}});
  Command("Descriptive1");
  EXPECT_EQ(FiguresOf(1),
            (std::vector<std::string>{"      2.5000", "      1.2910", "      2.5000", ""}));
  EXPECT_EQ(FiguresOf(2), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(FiguresOf(3)[0], "      6.5000");
  EXPECT_EQ(FiguresOf(3)[3], "      5.0000");
}

TEST_F(DataAnalysis, ATableWithoutValuesShowsNoStatistics) {
  // With no value anywhere, the grid stays hidden and statsShown stays false.
  TypeColumns({{"x+"}});
  Command("Descriptive1");
  EXPECT_FALSE(statGrid().isVisible());
  EXPECT_FALSE(state().statsShown);
}

TEST_F(DataAnalysis, RegressionAppendsFourLinesUnderEarlierResults) {
  // The points fit Y = 2X + 1 exactly, so the coefficient is 1; each run appends a header, the
  // line, the coefficient and a separator of 43 dashes.
  TypeColumns({{"1", "2", "3"}, {"3", "5", "7"}});
  RegressionDialog& dialog = *program().regressionDialog();
  const QStringList run = {"Col  2 vs Col  1", "Y =    2.0000* X+1.0000",
                           "Correlation Coeff.= 1.0000", QString(43, QLatin1Char('-'))};
  // The second pass expects the first run's four lines still there, followed by the same four
  // again.
  for (const QStringList& expected : {run, run + run}) {
    Command("LinearRegression1");
    EXPECT_TRUE(dialog.isVisible());
    // The dialog is modeless, so no answer is queued for it; OK runs the regression.
    EXPECT_FALSE(dialog.isModal());
    QTest::mouseClick(&ChildOf<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(results().isVisible());
    EXPECT_EQ(ResultLines(), expected);
  }
  EXPECT_TRUE(state().regressShown);
}

TEST_F(DataAnalysis, RegressionColumnsStayWithinTheColumnsInUse) {
  // Three columns are in use, so the response column steps from 2 to 3 and a further step stays at
  // 3 in both the state and the spin box; column 3 against column 1 fits Y = -X + 3.
  TypeColumns({{"1", "2", "3"}, {"3", "5", "4"}, {"2", "1", "0"}});
  RegressionDialog& dialog = *program().regressionDialog();
  Command("LinearRegression1");
  auto& response = ChildOf<QSpinBox>(dialog, "UpDown1");
  response.stepUp();
  EXPECT_EQ(state().regressYColumn, 3);
  response.stepUp();  // beyond the three columns in use
  EXPECT_EQ(state().regressYColumn, 3);
  EXPECT_EQ(response.value(), 3);
  QTest::mouseClick(&ChildOf<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
  ASSERT_EQ(ResultLines().size(), 4);
  EXPECT_EQ(ResultLines()[0], "Col  3 vs Col  1");
  EXPECT_EQ(ResultLines()[1], "Y =   -1.0000* X+3.0000");
}

TEST_F(DataAnalysis, DegenerateDataShowsTheResultsBoxAndAppendsNothing) {
  // Both X values are 1, so no line fits: the results box still opens but gets no lines.
  TypeColumns({{"1", "1"}, {"2", "5"}});
  Command("LinearRegression1");
  QTest::mouseClick(&ChildOf<QPushButton>(*program().regressionDialog(), "OKBtn"), Qt::LeftButton);
  EXPECT_TRUE(results().isVisible());
  EXPECT_TRUE(ResultLines().isEmpty());
}

// Statistics and results shown before come back with the table; the graph window's
// Exit forgets them and closes the data window.
TEST_F(DataAnalysis, ShownResultsComeBackWithTheTableUntilExit) {
  TypeColumns({{"1", "2", "3"}, {"3", "5", "7"}});
  Command("Descriptive1");
  Command("LinearRegression1");
  QTest::mouseClick(&ChildOf<QPushButton>(*program().regressionDialog(), "OKBtn"), Qt::LeftButton);
  // Exit with the unsaved table asks whether to save; No lets the data window close.
  ui.AnswerDialog([](QDialog&) { return ModalResult::No; });
  Command("Exit1");
  ASSERT_FALSE(data().isVisible());
  Item("DataTable1").trigger();
  EXPECT_TRUE(statGrid().isVisible());
  EXPECT_TRUE(results().isVisible());

  Command("LinearRegression1");
  Item("Exit1").trigger();
  EXPECT_FALSE(data().isVisible());
  EXPECT_FALSE(program().regressionDialog()->isVisible());
  EXPECT_FALSE(state().statsShown || state().regressShown);
  ClickChoice('4');
  Item("DataTable1").trigger();
  EXPECT_FALSE(statGrid().isVisible());
  EXPECT_FALSE(results().isVisible());
}

TEST_F(DataAnalysis, ClearScreenHidesTheDataWindow) {
  Item("ClearScreen1").trigger();
  EXPECT_FALSE(data().isVisible());
}

// The world points of the table typed in the plot tests, as (column 1, column 2) pairs.
const std::pair<double, double> kPoints[] = {{1, 1}, {2, -2}, {-3, 3}};

// Each symbol is drawn in the font colour at every point of the table.
TEST_F(DataAnalysis, PlotDataDrawsTheSymbolChosenAtEveryPoint) {
  TypeColumns({{"1", "2", "-3"}, {"1", "-2", "3"}});
  // Pure red as the font colour lets the exact pixel comparison find the symbols.
  state().fontColor = MakeColor(0xFF, 0, 0);
  PlotOptionsWindow& options = *program().plotOptions();
  for (const char* symbol : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
    // Before each plot no pixel near any point has that colour, which relies on the Clear Screen
    // at the end of the pass before.
    for (const auto& [x, y] : kPoints) EXPECT_EQ(PixelsNear(x, y, state().fontColor), 0) << symbol;
    Item("Features1").trigger();
    QTest::mouseClick(&ChildOf<QRadioButton>(options, symbol), Qt::LeftButton);
    PlotTheTable();
    for (const auto& [x, y] : kPoints) {
      EXPECT_GT(PixelsNear(x, y, state().fontColor), 0) << symbol << " at " << x << ", " << y;
    }
    EXPECT_FALSE(state().drawing);
    EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
    Item("ClearScreen1").trigger();
    // Reopens the data window so the next pass can plot the same table again.
    Item("DataTable1").trigger();
  }
}

// Joined points: a line in the graph colour runs between rows with values and breaks at
// a row without.
TEST_F(DataAnalysis, ConnectedPointsAreJoinedRowByRow) {
  // Row 3's x+ has no value, so that row breaks the joined line between rows 2 and 4.
  TypeColumns({{"1", "2", "3", "4"}, {"1", "-2", "x+", "3"}});
  state().fontColor = MakeColor(0xFF, 0, 0);
  Item("Features1").trigger();
  QTest::mouseClick(&ChildOf<QCheckBox>(*program().plotOptions(), "CheckBox1"), Qt::LeftButton);
  EXPECT_TRUE(state().dataConnect);
  PlotTheTable();
  // (1.5, -0.5) is the midpoint of (1, 1) and (2, -2); (3, 0.5) is the midpoint of (2, -2) and (4,
  // 3), on a line only if one were drawn across row 3. A reach of 2 keeps the search to a 5 by 5
  // square away from the symbols.
  EXPECT_GT(PixelsNear(1.5, -0.5, state().graphColor, 2), 0) << "rows 1 and 2 joined";
  EXPECT_EQ(PixelsNear(3, 0.5, state().graphColor, 2), 0) << "no line across row 3";
}

// Showing the options again starts with the round symbol, and the controls say so.
TEST_F(DataAnalysis, TheOptionsWindowShowsTheSymbolInForce) {
  PlotOptionsWindow& options = *program().plotOptions();
  Item("Features1").trigger();
  QTest::mouseClick(&ChildOf<QRadioButton>(options, "RadioButton2"), Qt::LeftButton);
  EXPECT_EQ(state().dataSymbol, 2);
  QTest::mouseClick(&ChildOf<QPushButton>(options, "CloseBtn"), Qt::LeftButton);
  EXPECT_FALSE(options.isVisible());
  Item("Features1").trigger();
  // Reopening sets dataSymbol back to 1 whatever was chosen before.
  EXPECT_EQ(state().dataSymbol, 1);
  EXPECT_TRUE(ChildOf<QRadioButton>(options, "RadioButton1").isChecked());
}

TEST_F(DataAnalysis, PlotColumnsStayWithinTheColumnsInUse) {
  Item("Features1").trigger();
  auto& horizontal = ChildOf<QSpinBox>(*program().plotOptions(), "UpDown1");
  auto& vertical = ChildOf<QSpinBox>(*program().plotOptions(), "UpDown2");
  // A fresh table has two columns in use, so one step reaches 2 and later steps stay there.
  horizontal.stepUp();
  EXPECT_EQ(state().plotXColumn, 2);
  vertical.stepUp();
  horizontal.stepUp();
  EXPECT_EQ(state().plotXColumn, 2);
  EXPECT_EQ(state().plotYColumn, 2);
}

// Cancel Draw stops the plot before the next row; the next command runs as usual.
TEST_F(DataAnalysis, CancelDrawStopsThePlot) {
  TypeColumns({{"1", "2", "-3"}, {"1", "-2", "3"}});
  state().fontColor = MakeColor(0xFF, 0, 0);
  // A pace of 30 slows the plot, so the DrawBtn click scheduled after 10 ms runs from the event
  // loop while rows remain to draw.
  program().drawSession().SetPace(30);
  ui.AnswerDialog([](QDialog&) { return ModalResult::No; });
  QTest::mouseClick(&ChildOf<QPushButton>(data(), "CloseToPlot"), Qt::LeftButton);
  QTimer::singleShot(10, [this] { Child<QPushButton>("DrawBtn").click(); });
  Item("PlotData1").trigger();
  EXPECT_GT(PixelsNear(1, 1, state().fontColor), 0);
  EXPECT_EQ(PixelsNear(-3, 3, state().fontColor), 0) << "stopped before the last row";
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
  // Pace 0 lets the next plot draw every row without delay.
  program().drawSession().SetPace(0);
  Item("PlotData1").trigger();
  EXPECT_GT(PixelsNear(-3, 3, state().fontColor), 0) << "the next plot runs whole";
}

// A named action that changes the table after figures were computed from it.
struct TableChange {
  const char* name;
  std::function<void()> make;
};

// Statistics and results belong to the table they were computed from: a load, New, an
// edit or a table command clears them, and the Data Table command does not bring them back.
TEST_F(DataAnalysis, FiguresGoWhenTheTableChanges) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("other.txt"));
  {
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Two rows of two values, in CRLF lines, for the Open case to load.
    other.write("10 20\r\n30 40\r\n");
  }
  // Queues one answer for the next question asked.
  auto answer = [this](ModalResult result) {
    ui.AnswerDialog([result](QDialog&) { return result; });
  };
  const TableChange changes[] = {
      {"Open",
       [&] {
         // No declines saving the unsaved table before the file is opened.
         answer(ModalResult::No);
         ui.AnswerFile(file);
         Command("Open1");
       }},
      {"New",
       [&] {
         answer(ModalResult::No);
         Command("New1");
       }},
      {"an edit", [&] { Type(1, 2, "9"); }},
      {"Insert Row",
       [&] {
         // Puts the cursor on a data row so Insert Row acts on it.
         data().SetCurrentCell(1, 2);
         Command("InserRow1");
       }},
      {"Delete Col",
       [&] {
         // Delete Col asks first; only Yes lets it delete.
         answer(ModalResult::Yes);
         Command("DeleteCol1");
       }},
  };
  for (const TableChange& change : changes) {
    SCOPED_TRACE(change.name);
    // Close asks first when the table is unsaved; No throws it away so every case starts from a
    // fresh table.
    if (!table().saved) answer(ModalResult::No);
    Command("Close1");
    TypeColumns({{"1", "2", "3"}, {"3", "5", "7"}});
    Command("Descriptive1");
    Command("LinearRegression1");
    QTest::mouseClick(&ChildOf<QPushButton>(*program().regressionDialog(), "OKBtn"),
                      Qt::LeftButton);
    // The mean of 1, 2, 3 is 2 and the regression appended four lines, so figures exist before the
    // change.
    ASSERT_EQ(Figure(1, 0), "      2.0000");
    ASSERT_EQ(ResultLines().size(), 4);

    change.make();
    EXPECT_FALSE(statGrid().isVisible());
    EXPECT_FALSE(results().isVisible());
    EXPECT_EQ(Figure(1, 0), "");
    EXPECT_TRUE(ResultLines().isEmpty());
    EXPECT_FALSE(state().statsShown || state().regressShown);
    Item("DataTable1").trigger();
    EXPECT_FALSE(statGrid().isVisible());
    EXPECT_FALSE(results().isVisible());
    // Every queued answer was used, so each change asked just the questions planned for it.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
  }
  EXPECT_TRUE(ui.unexpected.empty());
}

}  // namespace
}  // namespace grafyx
