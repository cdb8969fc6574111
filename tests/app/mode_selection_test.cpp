#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>

#include "expr/eval_entry.h"
#include "platform/command_guard.h"
#include "support/gui_fixture.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx {
namespace {

using ModeSelection = GuiTest;

TEST_F(ModeSelection, PolarSetsTheParameterRangeAndKeepsTheDomain) {
  state().domainStart = -2;
  state().domainEnd = 7;
  state().tStart = 1;
  state().tEnd = 2;
  ClickChoice('2');
  EXPECT_EQ(state().plotMode, PlotMode::kPolar);
  EXPECT_EQ(state().tStart, 0.0);
  EXPECT_EQ(state().tEnd, 6.3);
  EXPECT_EQ(state().domainStart, -2.0);
  EXPECT_EQ(state().domainEnd, 7.0);
  EXPECT_TRUE(program().graphWindow()->isVisible());
  EXPECT_EQ(program().graphWindow()->windowTitle().toStdString(),
            "        Grafyx  Polar Coordinates");
}

TEST_F(ModeSelection, DataModeAsksForDataAfterTheGraphWindowShows) {
  bool visibleAtMessage = false;
  ClickChoice('4');
  visibleAtMessage = program().graphWindow()->isVisible();
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Click on Data Table to enter your data"});
  EXPECT_TRUE(visibleAtMessage);
  EXPECT_TRUE(state().valuesListed);
}

TEST_F(ModeSelection, ChoosingAgainRestoresTheDefaults) {
  ClickChoice('1');
  state().xMin = state().yMin = -10;
  state().xMax = state().yMax = 10;
  state().funcHistory[0] = {"x^2", 0x0000FF};
  state().domainStart = -9;
  ClickChoice('1');
  EXPECT_EQ(state().xMin, -5.0);
  EXPECT_EQ(state().xMax, 5.0);
  EXPECT_EQ(state().yMin, -5.0);
  EXPECT_EQ(state().yMax, 5.0);
  EXPECT_EQ(state().domainStart, -5.0);
  for (const FuncRec& entry : state().funcHistory) EXPECT_EQ(entry, (FuncRec{"0", 0xFF0000}));
}

// A mode choice starts the graph's settings afresh but keeps the student's colour
// choices, the integration colours, the Newton start, the data plot's symbol, the
// analyses on show, the parameters and the last vertical line.
TEST_F(ModeSelection, AChoiceRenewsTheSettingsAndKeepsWhatCarries) {
  ClickChoice('1');
  AppState& s = state();
  s.stepSize = 0.5, s.tEnd = 9, s.axesChanged = true;
  s.funcText = s.termText = "x", s.newFunction = true, s.historyChoice = 3;
  s.graphColor = s.backColor = s.prevBackColor = s.axesEraseColor = 0x123456;
  s.colorChanged = true, s.fontSize = 20, s.graphTitle = s.xAxisLabel = "T";
  s.choiceColor[1] = s.areaFillColor = 0x654321;
  s.subintervals = 40, s.areaMethod = AreaRule::kSimpson, s.seriesTo = 99;
  s.newtonStart = 2.5, s.rootN = 3;
  s.plotXColumn = s.regressYColumn = 4, s.dataSymbol = 3, s.dataConnect = s.statsShown = true;
  s.paramValue[0] = 7, s.graphDrawn = s.seriesListed = true, s.verticalLineX = 1.5;

  ClickChoice('2');

  const AppState fresh;
  EXPECT_EQ(s.stepSize, fresh.stepSize);
  EXPECT_EQ(s.tEnd, fresh.tEnd);
  EXPECT_EQ(s.funcText, "0");
  EXPECT_EQ(s.termText, "0");
  EXPECT_FALSE(s.newFunction);
  EXPECT_EQ(s.historyChoice, 1);
  EXPECT_EQ(s.graphColor, fresh.graphColor);
  EXPECT_EQ(s.backColor, fresh.backColor);
  EXPECT_EQ(s.prevBackColor, fresh.prevBackColor);
  EXPECT_EQ(s.axesEraseColor, fresh.axesEraseColor);
  EXPECT_FALSE(s.colorChanged);
  EXPECT_EQ(s.fontSize, 12);
  EXPECT_EQ(s.graphTitle, "");
  EXPECT_EQ(s.xAxisLabel, "");
  EXPECT_EQ(s.subintervals, 10);
  EXPECT_EQ(s.areaMethod, AreaRule::kTrapezoids);
  EXPECT_EQ(s.seriesTo, 10);
  EXPECT_EQ(s.rootN, 1.0);
  EXPECT_EQ(s.plotXColumn, 1);
  EXPECT_EQ(s.regressYColumn, 2);
  EXPECT_FALSE(s.graphDrawn);
  EXPECT_FALSE(s.seriesListed);

  EXPECT_TRUE(s.axesChanged);
  EXPECT_EQ(s.choiceColor[1], 0x654321u);
  EXPECT_EQ(s.areaFillColor, 0x654321u);
  EXPECT_EQ(s.newtonStart, 2.5);
  EXPECT_EQ(s.dataSymbol, 3);
  EXPECT_TRUE(s.dataConnect && s.statsShown);
  EXPECT_EQ(s.paramValue[0], 7.0);
  EXPECT_EQ(s.verticalLineX, 1.5);
}

// Parameter values carry from one mode to the next: the dialog shows the values the
// evaluator uses, and Cancel there keeps them.
TEST_F(ModeSelection, ParametersCarryAcrossModesAndTheDialogShowsThem) {
  ClickChoice('1');
  state().paramValue = {2, -1.5, 0, 0, 0, 4};
  ClickChoice('2');
  QString shownA;
  ui.AnswerDialog([&shownA](QDialog& d) {
    shownA = ChildOf<QLineEdit>(d, "Edit1").text();
    return ModalResult::Cancel;
  });
  Item("Parameters1").trigger();
  EXPECT_EQ(shownA, " 2.00000");
  EXPECT_EQ(state().paramValue, (std::array<double, 6>{2, -1.5, 0, 0, 0, 4}));
  double value = 0;
  if (const auto read = ToValue("a+b+f", state()); read && read->HasValue()) value = read->value;
  EXPECT_DOUBLE_EQ(value, 4.5);
}

// Whatever a command throws, it is abandoned with a message and the program goes on.
TEST_F(ModeSelection, TheCommandBoundaryCatchesEveryFailure) {
  RunGuarded(ui, [] { throw std::bad_alloc(); });
  RunGuarded(ui, [] { throw std::runtime_error("library failed"); });
  RunGuarded(ui, [] { throw 7; });
  EXPECT_EQ(ui.log, (std::vector<std::string>{
                        "error Out of memory: the command was abandoned.",
                        "error The command was abandoned: library failed",
                        "error The command was abandoned after an unexpected error.",
                    }));
}

TEST_F(ModeSelection, QuitBeepsAndEndsWithoutTheGraphWindow) {
  program().mainMenu()->show();
  ClickChoice('6');
  EXPECT_EQ(state().plotMode, PlotMode::kQuit);
  EXPECT_EQ(ui.log, std::vector<std::string>{"beep"});
  EXPECT_FALSE(program().mainMenu()->isVisible());
  EXPECT_FALSE(program().graphWindow()->isVisible());
}

TEST_F(ModeSelection, EveryChoiceOpensTheGraphWindowWithItsCaption) {
  const std::pair<int, const char*> cases[] = {
      {0, "        Grafyx  Rectangular Coordinates"}, {1, "        Grafyx  Polar Coordinates"},
      {2, "        Grafyx  Parametric Equations"},    {3, "        Grafyx  Plotting Data"},
      {4, "        Grafyx  Approximating Integrals"},
  };
  for (const auto& [button, caption] : cases) {
    ClickChoice(static_cast<char>('1' + button));
    EXPECT_TRUE(program().graphWindow()->isVisible());
    EXPECT_EQ(program().graphWindow()->windowTitle().toStdString(), caption);
  }
}

// What a student sees of every window after the first choice of a mode: its name, caption,
// place and whether it is shown, one line each.
using SeenWindow = std::string;

std::vector<SeenWindow> WindowsAfterTheFirstChoice(bool madeAtStart, size_t* madeBeforeChoice) {
  ScriptedInteraction ui;
  auto running = std::make_unique<Program>(ui);
  ProgramView program(*running);
  program.SetScreenSize([] { return QSize(1920, 1080); });
  if (madeAtStart) program.MakeWindows();
  *madeBeforeChoice = QApplication::topLevelWidgets().size();
  QTest::mouseClick(&ChildOf<QPushButton>(*program.mainMenu(), "Btn1"), Qt::LeftButton);
  std::vector<SeenWindow> seen;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
    const QRect place = window->geometry();
    seen.push_back(QStringLiteral("%1 \"%2\" %3,%4 %5x%6 %7")
                       .arg(window->objectName(), window->windowTitle())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height())
                       .arg(window->isVisible() ? "shown" : "hidden")
                       .toStdString());
  }
  std::sort(seen.begin(), seen.end());
  running.reset();
  QApplication::processEvents();
  return seen;
}

// Start-up makes the main menu alone; the first choice makes the windows behind it, and
// every window then has the caption, place and visibility of a program made whole at once.
TEST(StartUp, TheMainMenuAloneIsMadeAtStartAndTheFirstChoiceMakesTheRest) {
  const size_t before = QApplication::topLevelWidgets().size();
  size_t eagerMade = 0;
  size_t lazyMade = 0;
  const std::vector<SeenWindow> eager = WindowsAfterTheFirstChoice(true, &eagerMade);
  const std::vector<SeenWindow> lazy = WindowsAfterTheFirstChoice(false, &lazyMade);
  EXPECT_EQ(lazyMade, before + 1);
  EXPECT_GT(eagerMade, before + 10);
  EXPECT_EQ(lazy, eager);
  EXPECT_GT(eager.size(), 10u);
}

}  // namespace
}  // namespace grafyx
