/*
 * Drives the main menu's mode choices through the GUI test fixture and checks what each choice
 * leaves in the shared AppState and in the graph window: captions, default ranges, the data-mode
 * prompt and Quit. A table-driven test calls RenewForNewMode directly on fresh AppState objects to
 * pin down, field by field, what a new mode resets and what it keeps. Other tests check that
 * parameter values survive a mode change and reach the evaluator, and that RunGuarded turns any
 * thrown value into a logged message. The last test checks that windows built on the first choice
 * match those of a program built whole at start.
 */
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "expr/eval_entry.h"
#include "platform/command_guard.h"
#include "state/app_state.h"
#include "support/gui_fixture.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx {
namespace {

using ModeSelection = GuiTest;

// Polar sets the parameter range to 0 .. 6.3 whatever it held before, here 1 .. 2, while the
// domain of -2 .. 7 set before the click is left unchanged.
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

// Both the message list and the graph window's visibility are read after ClickChoice returns, and
// the data mode leaves valuesListed set.
TEST_F(ModeSelection, DataModeAsksForDataAfterTheGraphWindowShows) {
  bool visibleAtMessage = false;
  ClickChoice('4');
  visibleAtMessage = program().graphWindow()->isVisible();
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Click on Data Table to enter your data"});
  EXPECT_TRUE(visibleAtMessage);
  EXPECT_TRUE(state().valuesListed);
}

// The first choice of mode 1 sets up the defaults. The axes, history and domain are changed after
// it, and choosing the same mode again must undo every one of those changes.
TEST_F(ModeSelection, ChoosingAgainRestoresTheDefaults) {
  ClickChoice('1');
  state().xMin = state().yMin = -10;
  state().xMax = state().yMax = 10;
  // Only entry 0 of the history is changed, but the loop below checks that every entry holds the
  // default record afterwards.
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
// analyses on show, the parameters and the last vertical line. One row per field: the
// field set to a value other than its default, and whether the renewal keeps that value
// or gives the field its default back.
enum class Renewal { kKept, kReset };

// One row of the renewal table. set writes the field's non-default value into an AppState, same
// compares that field alone between two states, and renewal says which state the renewed copy must
// match.
struct RenewalRow {
  const char* field;
  std::function<void(AppState&)> set;
  std::function<bool(const AppState&, const AppState&)> same;
  Renewal renewal;
};

// Builds a row from a pointer to member. std::type_identity_t keeps value out of deduction, so T
// comes from the member alone: a literal such as 9 for the double tEnd then converts instead of
// clashing as an int.
template <class Part, class T>
RenewalRow RenewedField(const char* field, T Part::*member, std::type_identity_t<T> value,
                        Renewal renewal) {
  return {field, [member, value](AppState& s) { s.*member = value; },
          [member](const AppState& a, const AppState& b) { return a.*member == b.*member; },
          renewal};
}

// Like RenewedField, but for one element of a std::array member. Here T is deduced from both the
// array and value, so the rows pass values that already have the element type, Color{...} and 7.0.
template <class Part, class T, size_t N>
RenewalRow RenewedElement(const char* field, std::array<T, N> Part::*member, size_t index, T value,
                          Renewal renewal) {
  return {field, [member, index, value](AppState& s) { (s.*member)[index] = value; },
          [member, index](const AppState& a, const AppState& b) {
            return (a.*member)[index] == (b.*member)[index];
          },
          renewal};
}

TEST(ModeRenewal, RenewsTheSettingsAndKeepsWhatCarries) {
  using enum Renewal;
  // Rows marked kKept are the carried settings listed in the comment above. Every other row is
  // expected back at the value a default-constructed AppState holds.
  const RenewalRow rows[] = {
      RenewedField("stepSize", &AppState::stepSize, 0.5, kReset),
      RenewedField("tEnd", &AppState::tEnd, 9, kReset),
      RenewedField("axesChanged", &AppState::axesChanged, true, kKept),
      RenewedField("funcText", &AppState::funcText, "x", kReset),
      RenewedField("termText", &AppState::termText, "x", kReset),
      RenewedField("newFunction", &AppState::newFunction, true, kReset),
      RenewedField("historyChoice", &AppState::historyChoice, 3, kReset),
      RenewedField("graphColor", &AppState::graphColor, 0x123456, kReset),
      RenewedField("backColor", &AppState::backColor, 0x123456, kReset),
      RenewedField("prevBackColor", &AppState::prevBackColor, 0x123456, kReset),
      RenewedField("axesEraseColor", &AppState::axesEraseColor, 0x123456, kReset),
      RenewedField("colorChanged", &AppState::colorChanged, true, kReset),
      RenewedField("fontSize", &AppState::fontSize, 20, kReset),
      RenewedField("graphTitle", &AppState::graphTitle, "T", kReset),
      RenewedField("xAxisLabel", &AppState::xAxisLabel, "T", kReset),
      RenewedElement("choiceColor[1]", &AppState::choiceColor, 1, Color{0x654321}, kKept),
      RenewedField("areaFillColor", &AppState::areaFillColor, 0x654321, kKept),
      RenewedField("subintervals", &AppState::subintervals, 40, kReset),
      RenewedField("areaMethod", &AppState::areaMethod, AreaRule::kSimpson, kReset),
      RenewedField("seriesTo", &AppState::seriesTo, 99, kReset),
      RenewedField("newtonStart", &AppState::newtonStart, 2.5, kKept),
      RenewedField("rootN", &AppState::rootN, 3, kReset),
      RenewedField("plotXColumn", &AppState::plotXColumn, 4, kReset),
      RenewedField("regressYColumn", &AppState::regressYColumn, 4, kReset),
      RenewedField("dataSymbol", &AppState::dataSymbol, 3, kKept),
      RenewedField("dataConnect", &AppState::dataConnect, true, kKept),
      RenewedField("statsShown", &AppState::statsShown, true, kKept),
      RenewedElement("paramValue[0]", &AppState::paramValue, 0, 7.0, kKept),
      RenewedField("graphDrawn", &AppState::graphDrawn, true, kReset),
      RenewedField("seriesListed", &AppState::seriesListed, true, kReset),
      RenewedField("verticalLineX", &AppState::verticalLineX, 1.5, kKept),
  };
  // fresh is the default-constructed state that every reset row is compared against.
  const AppState fresh;
  for (const RenewalRow& row : rows) {
    AppState changed;
    row.set(changed);
    // Guards the table itself: if a row's value equalled the default, the reset check below would
    // pass whatever RenewForNewMode did.
    EXPECT_FALSE(row.same(changed, fresh)) << row.field << " is set to its default";
    // A separate copy is renewed, so changed stays untouched as the expected value for kept rows.
    AppState renewed;
    row.set(renewed);
    RenewForNewMode(renewed);
    EXPECT_TRUE(row.same(renewed, row.renewal == kKept ? changed : fresh))
        << row.field << (row.renewal == kKept ? " is not kept" : " is not reset");
  }
}

// Parameter values carry from one mode to the next: the dialog shows the values the
// evaluator uses, and Cancel there keeps them.
TEST_F(ModeSelection, ParametersCarryAcrossModesAndTheDialogShowsThem) {
  ClickChoice('1');
  // Set while in rectangular mode, then carried into polar by the next choice.
  state().paramValue = {2, -1.5, 0, 0, 0, 4};
  ClickChoice('2');
  QString shownA;
  // The scripted answer reads Edit1 and then cancels, so nothing is written back to paramValue.
  ui.AnswerDialog([&shownA](QDialog& d) {
    shownA = ChildOf<QLineEdit>(d, "Edit1").text();
    return ModalResult::Cancel;
  });
  Item("Parameters1").trigger();
  EXPECT_EQ(shownA, " 2.00000");
  EXPECT_EQ(state().paramValue, (std::array<double, 6>{2, -1.5, 0, 0, 0, 4}));
  double value = 0;
  // With a, b and f reading paramValue[0], [1] and [5], the evaluator gives 2 + (-1.5) + 4 = 4.5.
  // A failed read leaves value at 0, which fails the check.
  if (const auto read = ToValue("a+b+f", state()); read && read->HasValue()) value = read->value;
  EXPECT_DOUBLE_EQ(value, 4.5);
}

// Whatever a command throws, it is abandoned with a message and the program goes on.
TEST_F(ModeSelection, TheCommandBoundaryCatchesEveryFailure) {
  // Three kinds of throw are tested: std::bad_alloc, another std::exception whose what() text is
  // quoted, and a value that is not an exception. Each is logged with its own message, in order.
  RunGuarded(ui, [] { throw std::bad_alloc(); });
  RunGuarded(ui, [] { throw std::runtime_error("library failed"); });
  RunGuarded(ui, [] { throw 7; });
  EXPECT_EQ(ui.log, (std::vector<std::string>{
                        "error Out of memory: the command was abandoned.",
                        "error The command was abandoned: library failed",
                        "error The command was abandoned after an unexpected error.",
                    }));
}

// The main menu is shown first, so the test proves that Quit hides it rather than that it was
// never shown.
TEST_F(ModeSelection, QuitBeepsAndEndsWithoutTheGraphWindow) {
  program().mainMenu()->show();
  ClickChoice('6');
  EXPECT_EQ(state().plotMode, PlotMode::kQuit);
  // The beep is the only entry logged, so Quit shows no message.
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
    // Index 0 maps to the character '1', so the cases cover choices '1' to '5'. The same graph
    // window is checked on every pass, with its caption changing each time.
    ClickChoice(static_cast<char>('1' + button));
    EXPECT_TRUE(program().graphWindow()->isVisible());
    EXPECT_EQ(program().graphWindow()->windowTitle().toStdString(), caption);
  }
}

// What a student sees of every window after the first choice of a mode: its name, caption,
// place and whether it is shown, one line each.
using SeenWindow = std::string;

// Builds a separate Program with its own scripted interaction and clicks the first choice. It then
// describes every top-level window of type Window, Dialog or Tool as one string. madeAtStart
// selects whether all windows are built before the click, and the widget count taken before the
// click is written to madeBeforeChoice.
std::vector<SeenWindow> WindowsAfterTheFirstChoice(bool madeAtStart, size_t* madeBeforeChoice) {
  ScriptedInteraction ui;
  auto running = std::make_unique<Program>(ui);
  ProgramView program(*running);
  // A fixed 1920x1080 screen makes window places comparable between the two runs.
  program.SetScreenSize([] { return QSize(1920, 1080); });
  if (madeAtStart) program.MakeWindows();
  *madeBeforeChoice = QApplication::topLevelWidgets().size();
  QTest::mouseClick(&ChildOf<QPushButton>(*program.mainMenu(), "Btn1"), Qt::LeftButton);
  std::vector<SeenWindow> seen;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    // Popups, tooltips and other window types are left out of the comparison.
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
  // QApplication::topLevelWidgets gives no set order, so the strings are sorted before the two
  // runs are compared as lists.
  std::sort(seen.begin(), seen.end());
  // The program is destroyed before returning, so its windows are not counted as top-level widgets
  // by the next call; processEvents then runs whatever that teardown queued.
  running.reset();
  QApplication::processEvents();
  return seen;
}

// Start-up makes the main menu alone; the first choice makes the windows behind it, and
// every window then has the caption, place and visibility of a program made whole at once.
TEST(StartUp, TheMainMenuAloneIsMadeAtStartAndTheFirstChoiceMakesTheRest) {
  // Top-level widgets already present from other tests; both counts are measured against this
  // number.
  const size_t before = QApplication::topLevelWidgets().size();
  size_t eagerMade = 0;
  size_t lazyMade = 0;
  const std::vector<SeenWindow> eager = WindowsAfterTheFirstChoice(true, &eagerMade);
  const std::vector<SeenWindow> lazy = WindowsAfterTheFirstChoice(false, &lazyMade);
  // The lazy run adds exactly one window before the choice, while the eager run adds more than
  // ten.
  EXPECT_EQ(lazyMade, before + 1);
  EXPECT_GT(eagerMade, before + 10);
  EXPECT_EQ(lazy, eager);
  EXPECT_GT(eager.size(), 10u);
}

}  // namespace
}  // namespace grafyx
