#include <QAbstractItemView>
#include <QTableView>
#include <initializer_list>
#include <string>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/area_choices_window.h"
#include "windows/data_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/graph_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/plot_options_window.h"
#include "windows/regression_dialog.h"
#include "windows/series_window.h"

namespace grafyx::e2e {

namespace {

class CompanionKeyboard : public ProgramRun {
 protected:
  // Chooses a menu item of the graph window and expects `window` to come up in front,
  // with the keyboard; false when it did not.
  bool OpenInFront(std::initializer_list<const char*> item, QWidget& window, const char* what) {
    ChooseMenuItem(*program().graphWindow(), item);
    const bool opened = WaitUntil([&window] { return window.isVisible(); });
    EXPECT_TRUE(opened) << what << " did not open";
    if (!opened) return false;
    const bool inFront = WaitInFront(window);
    EXPECT_TRUE(inFront) << what;
    return inFront;
  }
  // As OpenInFront; then Enter presses the window's default button, which closes it.
  bool OpenAndPressEnter(std::initializer_list<const char*> item, QWidget& window,
                         const char* what) {
    SCOPED_TRACE(what);
    if (!OpenInFront(item, window, what)) return false;
    Press(Qt::Key_Return);
    const bool closed = WaitUntil([&window] { return !window.isVisible(); });
    EXPECT_TRUE(closed) << "Enter did not press the default button of " << what;
    return closed;
  }
  // As OpenInFront; then its Close button closes it.
  bool OpenAndClose(std::initializer_list<const char*> item, QWidget& window, const char* what) {
    SCOPED_TRACE(what);
    if (!OpenInFront(item, window, what)) return false;
    ClickButton(window, QStringLiteral("Close"));
    const bool closed = WaitUntil([&window] { return !window.isVisible(); });
    EXPECT_TRUE(closed);
    return closed;
  }
  void ExitGraphWindow() { ChooseMenuItem(*program().graphWindow(), {"File1", "Exit1"}); }
};

// The windows the graph window opens beside itself take the keyboard when they open; in
// the two that have a default button (Close), Enter presses it.
TEST_F(CompanionKeyboard, EachWindowBesideTheGraphTakesTheKeyboardAndEnterPressesItsButton) {
  const bool ran = Run([&] {
    GraphWindow& graph = *program().graphWindow();
    ChooseOnMainMenu('1');
    ASSERT_TRUE(WaitInFront(graph));
    ASSERT_TRUE(OpenAndClose({"Sliders1"}, *program().sliders(), "the sliders"));
    ASSERT_TRUE(OpenAndClose({"Edit1", "Colors1"}, *program().colors(), "the colours"));
    ExitGraphWindow();

    ChooseOnMainMenu('5');
    ASSERT_TRUE(WaitInFront(graph));
    ASSERT_TRUE(OpenAndPressEnter({"AreaType1"}, *program().areaChoices(), "the area choices"));
    ExitGraphWindow();

    answers->Expect("the message to click on Data Table", [](QWidget&) { Press(Qt::Key_Return); });
    ChooseOnMainMenu('4');
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
    ASSERT_TRUE(WaitInFront(graph));
    ASSERT_TRUE(
        OpenAndPressEnter({"Features1"}, *program().plotOptions(), "the data plotting options"));
    ExitGraphWindow();
  });
  ASSERT_TRUE(ran);
}

// Linear Regression opens its column chooser in front: Enter presses Continue there,
// and the data grid's cursor stays where it was.
TEST_F(CompanionKeyboard, EnterInTheRegressionWindowContinuesInsteadOfMovingTheGridCursor) {
  const bool ran = Run([&] {
    OpenDataTable();
    TypeIntoCell(1, 1, QStringLiteral("1"));
    TypeIntoCell(2, 1, QStringLiteral("2"));
    TypeIntoCell(1, 2, QStringLiteral("2"));
    TypeIntoCell(2, 2, QStringLiteral("4"));
    auto* grid = program().dataWindow()->findChild<QTableView*>(QStringLiteral("DataGrid"));
    ASSERT_NE(grid, nullptr);
    const int rowBefore = grid->currentIndex().row();
    ChooseMenuItem(*program().dataWindow(), {"Stats1", "LinearRegression1"});
    RegressionDialog& regression = *program().regressionDialog();
    ASSERT_TRUE(WaitUntil([&] { return regression.isVisible(); }));
    ASSERT_TRUE(WaitInFront(regression));
    Press(Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return !regression.isVisible(); }));
    EXPECT_TRUE(WaitUntil([&] { return program().state().regressShown; }))
        << "Continue ran the regression";
    EXPECT_EQ(grid->currentIndex().row(), rowBefore) << "the grid's cursor moved";
  });
  ASSERT_TRUE(ran);
}

// The series window keeps the keyboard: after the term is typed into the editor and
// Enter given, the keys are the series window's again, and Enter in its range of k
// computes the sum instead of drawing f(x) again in the graph window.
TEST_F(CompanionKeyboard, AfterTheTermIsEnteredEnterComputesTheSum) {
  AppState& s = program().state();
  const bool ran = Run([&] {
    GraphWindow& graph = *program().graphWindow();
    ChooseOnMainMenu('1');
    ASSERT_TRUE(WaitInFront(graph));
    ChooseMenuItem(graph, {"Series1"});
    SeriesWindow& series = *program().seriesWindow();
    ASSERT_TRUE(WaitUntil([&] { return series.isVisible(); }));
    ASSERT_TRUE(WaitInFront(series));

    answers->Expect("the series editor", [](QWidget&) {
      Type(QStringLiteral("1/k^2"));
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
    ASSERT_TRUE(WaitUntil([&] { return s.termText == "1/k^2"; }));
    ASSERT_TRUE(WaitInFront(series)) << "the keys came back to the series window";
    Press(Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return s.seriesListed && series.Lines().size() > 1; }))
        << "Enter computed the sum";
    EXPECT_FALSE(s.graphDrawn) << "Enter drew f(x) in the graph window";
  });
  ASSERT_TRUE(ran);
}

}  // namespace

}  // namespace grafyx::e2e
