/*
 * Tests the settings dialogs (axes bounds, domain, step size, graph title, parameters, axis
 * labels) and the number entry used by the sliders and the reference lines. The fixture's Answer
 * queues one handler per expected dialog showing. Each handler snapshots the title, the label and
 * edit texts, the focus and the size into `shown`, then types its entries and returns the result.
 * Queuing two handlers covers a dialog that comes back after a field fails to read; `shown` then
 * holds the second showing. A dialog is run through program().settings() or by triggering its menu
 * item, and each test then checks the state left after the program's corrections.
 */
#include "app/settings_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "expr/eval_entry.h"
#include "graph/viewport.h"
#include "platform/color.h"
#include "support/gui_fixture.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/two_field_dialog.h"

namespace grafyx {
namespace {

// What a dialog showed while it was open.
struct DialogShown {
  // Filled from the dialog that opened last, so after a re-shown dialog it describes the second
  // showing.
  QString title;
  // Labels are collected first and edits second, keyed by object name, so one lookup serves both
  // kinds.
  std::map<QString, QString> texts;  // labels and edits by name
  QString focused;
  // True only when the focused edit has text and all of it is selected; an empty edit never
  // counts.
  bool focusedAllSelected = false;
  QSize size;
};

// Entries typed into named edits; an edit not named keeps the text it showed.
using Entries = std::vector<std::pair<const char*, const char*>>;

class SettingsDialogs : public GuiTest {
 protected:
  // Every test starts in rectangular mode, so the x domain and the "Start x at" captions apply
  // unless a test chooses another mode.
  void SetUp() override {
    GuiTest::SetUp();
    Choose(PlotMode::kRectangular);
  }

  // Draw pace is set to 0 after every mode choice, including the choices made inside the case
  // loops.
  void Choose(PlotMode mode) {
    ClickChoice(mode);
    program().drawSession().SetPace(0);
  }

  // What the evaluator makes of `text` now, as every dialog field reads it.
  double ValueOf(const char* text) {
    // Reads `text` the same way the dialog fields are read, so a check here shows what later
    // expressions see for a, b and so on.
    const std::optional<Evaluation> read = ToValue(text, state());
    // Returns -999 when the text does not read or has no value, a number none of the expected
    // values uses.
    return read && read->HasValue() ? read->value : -999;
  }

  // Answers the next dialog with `entries` and `result`, recording what it showed.
  void Answer(Entries entries, ModalResult result = ModalResult::Ok) {
    // The entries are moved into the handler, which runs later when the dialog is shown.
    ui.AnswerDialog([this, entries = std::move(entries), result](QDialog& d) {
      // The texts map and the focus are cleared at each showing, so nothing carries over from an
      // earlier dialog.
      shown = {d.windowTitle(), {}, {}, false, d.size()};
      for (const QLabel* label : d.findChildren<QLabel*>())
        shown.texts[label->objectName()] = label->text();
      for (const QLineEdit* edit : d.findChildren<QLineEdit*>())
        shown.texts[edit->objectName()] = edit->text();
      // Only a QLineEdit counts as focused; if focus is elsewhere, `focused` stays empty and
      // ExpectFirstFieldReady fails.
      if (const auto* edit = qobject_cast<const QLineEdit*>(d.focusWidget())) {
        shown.focused = edit->objectName();
        shown.focusedAllSelected = !edit->text().isEmpty() && edit->selectedText() == edit->text();
      }
      // Typing after the snapshot keeps `shown` as the dialog looked before the answer.
      for (const auto& [name, text] : entries) SetEditText(d, name, QString::fromUtf8(text));
      return result;
    });
  }

  // The first edit has focus with all of its text selected, so typing replaces the shown value
  // rather than appending to it.
  void ExpectFirstFieldReady() {
    EXPECT_EQ(shown.focused, "Edit1");
    EXPECT_TRUE(shown.focusedAllSelected);
  }

  DialogShown shown;
};

// Bounds appear with five decimals, and a non-negative number gets a leading space: 0 shows as "
// 0.00000" and -5 as "-5.00000".
TEST_F(SettingsDialogs, AxesDialogShowsTheBoundsAsFixedTexts) {
  state().xMin = -5;
  state().xMax = 10;
  state().yMin = 0;
  state().yMax = 2.5;
  Answer({}, ModalResult::Cancel);
  program().settings().EditAxesBounds();
  EXPECT_EQ(shown.title, "Axes");
  const std::array<std::pair<const char*, const char*>, 8> want{{{"Label1", "Min x ="},
                                                                 {"Label2", "Max x ="},
                                                                 {"Label3", "Min y ="},
                                                                 {"Label4", "Max y ="},
                                                                 {"Edit1", "-5.00000"},
                                                                 {"Edit2", "10.00000"},
                                                                 {"Edit3", " 0.00000"},
                                                                 {"Edit4", " 2.50000"}}};
  for (const auto& [name, text] : want) EXPECT_EQ(shown.texts[name], text) << name;
  ExpectFirstFieldReady();
}

// Expected steps follow the x width over 100. For example, 10.12346/100 = 0.1012346, and 1/100 =
// 0.01 after an inverted x becomes 3..4. The wide case (100/100 = 1) expects 0.125. Sequence mode
// expects 1, and integration leaves the domain and step alone.
TEST_F(SettingsDialogs, AxesDialogReadsBoundsAndCorrectsThem) {
  struct Bounds {
    double xMin, xMax, yMin, yMax;
  };
  using enum PlotMode;
  struct Case {
    const char* name;
    PlotMode mode;
    bool sequence;
    Bounds before;
    Entries entries;
    ModalResult result;
    Bounds want;
    double wantStart, wantEnd, wantStep;
    bool wantChanged;
  };
  // The domain starts at -2..2 and the step at 0.1.
  const Case cases[] = {
      {"untouched, six decimals shown as five",
       kRectangular,
       false,
       {-5.1234567, 5, -5, 5},
       {},
       ModalResult::Ok,
       {-5.12346, 5, -5, 5},
       -5.12346,
       5,
       0.1012346,
       true},
      {"untouched, exact bounds",
       kRectangular,
       false,
       {-5, 5, -5, 5},
       {},
       ModalResult::Ok,
       {-5, 5, -5, 5},
       -5,
       5,
       0.1,
       false},
      {"inverted x",
       kRectangular,
       false,
       {-5, 5, -5, 5},
       {{"Edit1", "3"}, {"Edit2", "1"}},
       ModalResult::Ok,
       {3, 4, -5, 5},
       3,
       4,
       0.01,
       true},
      {"inverted y",
       kRectangular,
       false,
       {-5, 5, -5, 5},
       {{"Edit3", "7"}},
       ModalResult::Ok,
       {-5, 5, 7, 8},
       -5,
       5,
       0.1,
       true},
      {"wide x caps the step",
       kRectangular,
       false,
       {-5, 5, -5, 5},
       {{"Edit2", "95"}},
       ModalResult::Ok,
       {-5, 95, -5, 5},
       -5,
       95,
       0.125,
       true},
      {"integration leaves the domain",
       kIntegration,
       false,
       {-5, 5, -5, 5},
       {{"Edit1", "10"}, {"Edit2", "20"}},
       ModalResult::Ok,
       {10, 20, -5, 5},
       -2,
       2,
       0.1,
       true},
      {"sequence after Cancel",
       kRectangular,
       true,
       {-5, 5, -5, 5},
       {{"Edit1", "3"}},
       ModalResult::Cancel,
       {-5, 5, -5, 5},
       -5,
       5,
       1,
       false},
      {"sequence after a change",
       kRectangular,
       true,
       {-5, 5, -5, 5},
       {{"Edit2", "50"}},
       ModalResult::Ok,
       {-5, 50, -5, 5},
       -5,
       50,
       1,
       true},
      {"blank entries keep their bounds",
       kRectangular,
       false,
       {-5, 5, -5, 5},
       {{"Edit1", ""}, {"Edit2", ""}, {"Edit4", "p"}},
       ModalResult::Ok,
       {-5, 5, -5, std::numbers::pi},
       -5,
       5,
       0.1,
       true},
      {"Cancel reads nothing but ties the domain",
       kRectangular,
       false,
       {-5, 5, -5, 5},
       {{"Edit1", "3"}, {"Edit2", "1"}},
       ModalResult::Cancel,
       {-5, 5, -5, 5},
       -5,
       5,
       0.1,
       false},
  };
  // In every case except integration and Cancel-with-no-change, the domain is expected to follow
  // the x bounds after the dialog.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.mode);
    // Sequence plotting is switched through the menu item's checked state before the dialog runs.
    Item("Plotsequence1").setChecked(c.sequence);
    state().xMin = c.before.xMin;
    state().xMax = c.before.xMax;
    state().yMin = c.before.yMin;
    state().yMax = c.before.yMax;
    // The domain and step are reset each case to -2..2 and 0.1, so a row expecting these values
    // shows they were left alone.
    state().domainStart = -2;
    state().domainEnd = 2;
    state().stepSize = 0.1;
    // Starts each case from the opposite of the expected flag, so a pass proves the dialog set
    // axesChanged rather than leaving it.
    state().axesChanged = !c.wantChanged;
    Answer(c.entries, c.result);
    program().settings().EditAxesBounds();
    EXPECT_DOUBLE_EQ(state().xMin, c.want.xMin);
    EXPECT_DOUBLE_EQ(state().xMax, c.want.xMax);
    EXPECT_DOUBLE_EQ(state().yMin, c.want.yMin);
    EXPECT_DOUBLE_EQ(state().yMax, c.want.yMax);
    EXPECT_DOUBLE_EQ(state().domainStart, c.wantStart);
    EXPECT_DOUBLE_EQ(state().domainEnd, c.wantEnd);
    EXPECT_DOUBLE_EQ(state().stepSize, c.wantStep);
    EXPECT_EQ(state().axesChanged, c.wantChanged);
  }
}

// A backwards range collapses onto its start. An x start or end outside the axes -5..5 is pulled
// in to the axis bound. For example, -10 becomes -5 and 8 becomes 5. The t range is never bounded.
TEST_F(SettingsDialogs, DomainDialogReadsItsRangeAndCorrectsIt) {
  using enum PlotMode;
  struct Case {
    const char* name;
    PlotMode mode;
    Entries entries;
    ModalResult result;
    double wantStart, wantEnd;  // of x in modes 1, 4, 5 and of t in modes 2, 3
  };
  // The axes are -5..5, the x domain starts at -2..2 and t at 0..6.3.
  const Case cases[] = {
      {"backwards collapses onto the start",
       kRectangular,
       {{"Edit1", "2"}, {"Edit2", "-1"}},
       ModalResult::Ok,
       2,
       2},
      {"start below the axes", kRectangular, {{"Edit1", "-10"}}, ModalResult::Ok, -5, 2},
      {"end beyond the axes", kIntegration, {{"Edit2", "8"}}, ModalResult::Ok, -2, 5},
      {"expressions",
       kDataPoints,
       {{"Edit1", "-p/2"}, {"Edit2", "2^2"}},
       ModalResult::Ok,
       -std::numbers::pi / 2,
       4},
      {"a blank entry keeps its value",
       kRectangular,
       {{"Edit1", ""}, {"Edit2", "1"}},
       ModalResult::Ok,
       -2,
       1},
      {"Cancel reads nothing", kRectangular, {{"Edit1", "1"}}, ModalResult::Cancel, -2, 2},
      {"polar t is read",
       kPolar,
       {{"Edit1", "p/2"}, {"Edit2", "2*p"}},
       ModalResult::Ok,
       std::numbers::pi / 2,
       2 * std::numbers::pi},
      {"t backwards collapses onto the start",
       kParametric,
       {{"Edit1", "3"}, {"Edit2", "1"}},
       ModalResult::Ok,
       3,
       3},
      {"t is not bounded by the axes",
       kParametric,
       {{"Edit1", "-20"}, {"Edit2", "20"}},
       ModalResult::Ok,
       -20,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.mode);
    state().xMin = -5;
    state().xMax = 5;
    state().domainStart = -2;
    state().domainEnd = 2;
    state().tStart = 0;
    state().tEnd = 6.3;
    Answer(c.entries, c.result);
    program().settings().EditDomain();
    // Polar and parametric modes edit t; the other modes edit the x domain, and the captions and
    // shown texts switch with them.
    const bool inT = c.mode == kPolar || c.mode == kParametric;
    EXPECT_EQ(shown.title, "Domain");
    EXPECT_EQ(shown.size.height(), 250);
    EXPECT_EQ(shown.texts["Label3"], "");
    EXPECT_EQ(shown.texts["Label1"], inT ? "Start t at" : "Start x at");
    EXPECT_EQ(shown.texts["Label2"], inT ? " End t at " : " End x at ");
    EXPECT_EQ(shown.texts["Edit1"], inT ? " 0.00000" : "-2.00000");
    // The t end 6.3 shows as " 6.30000", with the same five decimals and sign space as the axes
    // dialog.
    EXPECT_EQ(shown.texts["Edit2"], inT ? " 6.30000" : " 2.00000");
    ExpectFirstFieldReady();
    EXPECT_DOUBLE_EQ(inT ? state().tStart : state().domainStart, c.wantStart);
    EXPECT_DOUBLE_EQ(inT ? state().tEnd : state().domainEnd, c.wantEnd);
    // Editing t must leave the x domain at the -2..2 set above.
    if (inT) {
      EXPECT_EQ(state().domainStart, -2);  // the x domain is not what was edited
      EXPECT_EQ(state().domainEnd, 2);
    }
  }
}

// Cancel reads no entry, but the axis bounds still pull -10..12 in to -5..5.
TEST_F(SettingsDialogs, DomainCorrectionsRunAfterCancel) {
  state().domainStart = -10;
  state().domainEnd = 12;
  Answer({}, ModalResult::Cancel);
  program().settings().EditDomain();
  EXPECT_EQ(state().domainStart, -5);
  EXPECT_EQ(state().domainEnd, 5);
}

// A negative step is made positive (-0.05 becomes 0.05) and a zero step becomes 0.125. Both
// corrections also run after Cancel, as the last two rows show. A blank entry keeps 0.1.
TEST_F(SettingsDialogs, StepsizeDialogReadsTheStepAndCorrectsIt) {
  struct Case {
    double before;
    // When nothing is typed, the shown four-decimal text is read back as the step.
    const char* typed;  // nullptr: the shown text is accepted
    ModalResult result;
    double want;
  };
  const Case cases[] = {
      {0.1, "-0.05", ModalResult::Ok, 0.05},
      {0.1, "0", ModalResult::Ok, 0.125},
      {0.1, "", ModalResult::Ok, 0.1},
      {0.1, "p/100", ModalResult::Ok, std::numbers::pi / 100},
      {0.1, nullptr, ModalResult::Ok, 0.1},
      {0.1, "5", ModalResult::Cancel, 0.1},
      {-0.2, nullptr, ModalResult::Cancel, 0.2},
      {0, nullptr, ModalResult::Cancel, 0.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " " << (c.typed ? c.typed : "(shown)"));
    state().stepSize = c.before;
    Entries entries;
    if (c.typed != nullptr) entries.emplace_back("Edit1", c.typed);
    Answer(entries, c.result);
    program().settings().EditStepSize();
    EXPECT_EQ(shown.title, "Stepsize");
    EXPECT_EQ(shown.texts["Label1"], "For a smoother graph, reduce stepsize");
    EXPECT_EQ(shown.texts["Label2"], "");
    // Only three starting steps occur, and each maps to its four-decimal shown text.
    EXPECT_EQ(shown.texts["Edit1"], QString::fromStdString(c.before == 0.1    ? "0.1000"
                                                           : c.before == -0.2 ? "-0.2000"
                                                                              : "0.0000"));
    ExpectFirstFieldReady();
    EXPECT_DOUBLE_EQ(state().stepSize, c.want);
  }
}

// The title is cut to 50 characters, a blank answer clears it, and padding is kept as typed.
TEST_F(SettingsDialogs, GraphTitleKeepsFiftyCharactersAndShowsInTheTitlePanel) {
  const std::string sixty = "Sixty characters of title: abcdefghijklmnopqrstuvwxyz 123456";
  ASSERT_EQ(sixty.size(), 60u);
  struct Case {
    const char* before;
    std::optional<std::string> typed;
    ModalResult result;
    std::string want;
  };
  const Case cases[] = {
      {"", "Cubic a*x^3+b*x", ModalResult::Ok, "Cubic a*x^3+b*x"},
      {"", sixty, ModalResult::Ok, sixty.substr(0, 50)},
      {"Old", "", ModalResult::Ok, ""},
      {"Old", "New", ModalResult::Cancel, "Old"},
      {"  padded  ", std::nullopt, ModalResult::Ok, "  padded  "},
  };
  state().fontSize = 15;
  // As the expected QColor(255,0,0) shows, the low byte of this value holds red.
  state().fontColor = 0x0000FF;  // red
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    state().graphTitle = c.before;
    // Panel2 is preset to the old title, so after Cancel the label check shows it was left as it
    // was.
    Label("Panel2").setText(QString::fromUtf8(c.before));
    Entries entries;
    if (c.typed) entries.emplace_back("Edit1", c.typed->c_str());
    Answer(entries, c.result);
    Item("GraphTitle").trigger();
    EXPECT_EQ(shown.title, "Graph Title");
    EXPECT_EQ(shown.texts["Label1"], "Enter a Title");
    EXPECT_EQ(shown.texts["Label2"], "");
    EXPECT_EQ(shown.texts["Edit1"], QString::fromUtf8(c.before));
    EXPECT_EQ(state().graphTitle, c.want);
    EXPECT_EQ(Label("Panel2").text().toStdString(), c.want);
    EXPECT_EQ(Label("Panel2").palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Label("Panel2").font().pixelSize(), 20);  // 15 points at 96 dots per inch
  }
}

// A field that does not read as a number: OK brings a message naming it and the dialog
// again, with everything typed kept and that field selected; Cancel then keeps the old
// values and the corrections still run.
TEST_F(SettingsDialogs, AFieldThatDoesNotReadIsNamedAndSelected) {
  using enum PlotMode;
  struct Case {
    const char* name;
    PlotMode mode;
    // The settings method to run for the case, called through the member pointer on
    // program().settings().
    void (grafyx::SettingsDialogs::*edit)();
    Entries typed;
    const char* bad;  // the edit that does not read
    const char* message;
  };
  const Case cases[] = {
      {"domain start",
       kRectangular,
       &grafyx::SettingsDialogs::EditDomain,
       {{"Edit1", "abc"}, {"Edit2", "3"}},
       "Edit1",
       "Start x at: please enter a number"},
      {"domain end",
       kRectangular,
       &grafyx::SettingsDialogs::EditDomain,
       {{"Edit1", "1"}, {"Edit2", "x+"}},
       "Edit2",
       "End x at: please enter a number"},
      {"t end",
       kPolar,
       &grafyx::SettingsDialogs::EditDomain,
       {{"Edit1", "1"}, {"Edit2", "1e400"}},
       "Edit2",
       "End t at: the number is too large"},
      {"min x",
       kRectangular,
       &grafyx::SettingsDialogs::EditAxesBounds,
       {{"Edit1", "abc("}, {"Edit2", "8"}},
       "Edit1",
       "Min x: please enter a number"},
      {"min y undefined",
       kRectangular,
       &grafyx::SettingsDialogs::EditAxesBounds,
       {{"Edit2", "8"}, {"Edit3", "1/0"}},
       "Edit3",
       "Min y: please enter a number"},
      {"max y overflows",
       kRectangular,
       &grafyx::SettingsDialogs::EditAxesBounds,
       {{"Edit1", "-1"}, {"Edit4", "1e400"}},
       "Edit4",
       "Max y: the number is too large"},
      {"step",
       kRectangular,
       &grafyx::SettingsDialogs::EditStepSize,
       {{"Edit1", "junk("}},
       "Edit1",
       "Stepsize: please enter a number"},
      {"parameter f",
       kRectangular,
       &grafyx::SettingsDialogs::EditParameters,
       {{"Edit1", "7"}, {"Edit6", "sqr("}},
       "Edit6",
       "f: please enter a number"},
      {"parameter c overflows",
       kRectangular,
       &grafyx::SettingsDialogs::EditParameters,
       {{"Edit1", "7"}, {"Edit3", "1e200*1e200"}},
       "Edit3",
       "c: the number is too large"},
  };
  // Each case starts from the same bounds, domain, step and parameters, so the checks below prove
  // Cancel kept them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.mode);
    state().xMin = -5;
    state().xMax = 5;
    state().yMin = -5;
    state().yMax = 5;
    state().domainStart = -2;
    state().domainEnd = 2;
    state().tStart = 0;
    state().tEnd = 6.3;
    state().stepSize = 0.1;
    state().paramValue = {1, 2, 3, 4, 5, 6};
    // The log is cleared so Messages holds only this case's message.
    ui.log.clear();

    // The first handler answers OK with the bad entry. The dialog comes back after the message,
    // and the second handler cancels it.
    Answer(c.typed);
    Answer({}, ModalResult::Cancel);
    (program().settings().*c.edit)();

    EXPECT_EQ(ui.Messages(), std::vector<std::string>{c.message});
    // On the second showing every typed text is still there, including the one that did not read.
    for (const auto& [name, text] : c.typed) EXPECT_EQ(shown.texts[name], text) << name;
    EXPECT_EQ(shown.focused, c.bad);
    EXPECT_TRUE(shown.focusedAllSelected);
    EXPECT_EQ(state().xMin, -5);
    EXPECT_EQ(state().xMax, 5);
    EXPECT_EQ(state().yMin, -5);
    EXPECT_EQ(state().yMax, 5);
    EXPECT_EQ(state().tStart, 0);
    EXPECT_EQ(state().tEnd, 6.3);
    EXPECT_EQ(state().stepSize, 0.1);
    EXPECT_EQ(state().paramValue, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    // Stays false even for the axes dialog, because the second showing was cancelled.
    EXPECT_FALSE(state().axesChanged);
    // Only the axes dialog ties the domain to the axes after Cancel; the other dialogs leave it at
    // -2..2.
    if (c.edit != &grafyx::SettingsDialogs::EditAxesBounds) {
      EXPECT_EQ(state().domainStart, -2);
      EXPECT_EQ(state().domainEnd, 2);
    } else {  // the corrections ran after Cancel and tied the domain to the axes
      EXPECT_EQ(state().domainStart, -5);
      EXPECT_EQ(state().domainEnd, 5);
    }
  }
  // No case has the parameter panel shown, since the parameters dialog was cancelled.
  EXPECT_FALSE(Child<QFrame>("Panel10").isVisibleTo(&screen()));
}

// The second answer retypes only Edit1, so the end keeps the "3" typed in the first showing.
TEST_F(SettingsDialogs, DomainAppliesOnceTheBadStartIsMended) {
  state().domainStart = -2;
  state().domainEnd = 2;
  Answer({{"Edit1", "abc"}, {"Edit2", "3"}});
  Answer({{"Edit1", "p/4"}});
  program().settings().EditDomain();
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Start x at: please enter a number"});
  EXPECT_EQ(shown.texts["Edit1"], "abc");
  EXPECT_EQ(shown.texts["Edit2"], "3");
  EXPECT_EQ(shown.focused, "Edit1");
  EXPECT_TRUE(shown.focusedAllSelected);
  EXPECT_DOUBLE_EQ(state().domainStart, std::numbers::pi / 4);
  EXPECT_EQ(state().domainEnd, 3);
}

// The mended start 4 comes after the end 1 typed first, so the range collapses onto 4.
TEST_F(SettingsDialogs, DomainCorrectionsApplyToTheMendedEntries) {
  state().domainStart = -2;
  state().domainEnd = 2;
  Answer({{"Edit1", "abc"}, {"Edit2", "1"}});
  Answer({{"Edit1", "4"}});
  program().settings().EditDomain();
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(state().domainStart, 4);
  EXPECT_EQ(state().domainEnd, 4);  // the backwards range collapses onto its start
}

// Only b overflows, so the re-shown dialog keeps a, c and f as typed, and after b is mended all of
// them apply together.
TEST_F(SettingsDialogs, AnOverflowingParameterLosesNoneOfTheOthers) {
  state().paramValue = {1, 2, 3, 4, 5, 6};
  Answer({{"Edit1", "-0.5"}, {"Edit2", "1e400"}, {"Edit3", "1e308"}, {"Edit6", "p"}});
  Answer({{"Edit2", "2.5"}});
  Item("Parameters1").trigger();
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"b: the number is too large"});
  // rfind with position 0 matches only a prefix, so this checks that no log entry begins with
  // "error ".
  for (const std::string& entry : ui.log) EXPECT_NE(entry.rfind("error ", 0), 0u) << entry;
  EXPECT_EQ(shown.texts["Edit1"], "-0.5");
  EXPECT_EQ(shown.texts["Edit2"], "1e400");
  EXPECT_EQ(shown.texts["Edit3"], "1e308");
  EXPECT_EQ(shown.texts["Edit6"], "p");
  EXPECT_EQ(shown.focused, "Edit2");
  EXPECT_TRUE(shown.focusedAllSelected);

  // 1e308 reads as a number; only 1e400 counts as too large.
  EXPECT_EQ(state().paramValue, (std::array<double, 6>{-0.5, 2.5, 1e308, 4, 5, std::numbers::pi}));
  // Captions follow Label12 + index; Label15, for d, stays empty because d kept its value.
  EXPECT_EQ(Label("Label12").text(), "a=  -0.500");
  EXPECT_EQ(Label("Label13").text(), "b=   2.500");
  EXPECT_EQ(Label("Label14").text(), "c=1.000E+308");
  EXPECT_EQ(Label("Label15").text(), "");
  EXPECT_TRUE(Child<QFrame>("Panel10").isVisibleTo(&screen()));
  // The evaluator sees the new values: -0.5 + 2.5 = 2.
  EXPECT_DOUBLE_EQ(ValueOf("a+b"), 2);
}

// The non-white pixels of a picture.
int InkedPixels(const QImage& picture) {
  int inked = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The alpha byte is masked off, so only the colour decides whether a pixel counts as ink.
      if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++inked;
    }
  }
  return inked;
}

TEST_F(SettingsDialogs, AxisLabelsAreStoredAndDrawnBesideTheGraph) {
  state().fontColor = 0x008000;  // green
  state().xAxisLabel = "x";
  Answer({{"Edit1", "time t in s"}, {"Edit2", "height h in m"}});
  Item("LabelAxes1").trigger();
  EXPECT_EQ(shown.title, "Axes Labels");
  // The axis labels layout: 347 x 250, with a bevel 270 wide.
  EXPECT_EQ(shown.size, QSize(347, 250));
  EXPECT_EQ(program().twoFieldDialog()->BevelWidth(), 270);
  EXPECT_EQ(shown.texts["Label3"], "Place labels on the Axes");
  EXPECT_EQ(shown.texts["Label1"], "Horizontal");
  EXPECT_EQ(shown.texts["Label2"], " Vertical ");
  EXPECT_EQ(shown.texts["Edit1"], "x");
  EXPECT_EQ(shown.texts["Edit2"], "");
  ExpectFirstFieldReady();

  EXPECT_EQ(state().xAxisLabel, "time t in s");
  EXPECT_EQ(state().yAxisLabel, "height h in m");
  EXPECT_EQ(Label("Panel9").text(), "time t in s");
  EXPECT_EQ(Label("Panel9").palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
  const AppState& s = state();
  // The vertical caption strip is 40 wide at x 20, starts 20 below the graph's top, and is 10
  // shorter than the graph.
  EXPECT_EQ(Child<ImageView>("Image2").geometry(),
            QRect(20, s.graphTop + 20, 40, s.graphBottom - s.graphTop - 10));
  // The caption reads upward: its ink is taller than wide.
  const QImage strip = Child<ImageView>("Image2").Picture();
  // The strip has more than 50 ink pixels but none in its top quarter.
  EXPECT_GT(InkedPixels(strip), 50);
  EXPECT_EQ(InkedPixels(strip.copy(0, 0, strip.width(), strip.height() / 4)), 0);

  // A second run shows the captions stored; Cancel changes nothing.
  Answer({{"Edit1", "other"}, {"Edit2", "other"}}, ModalResult::Cancel);
  Item("LabelAxes1").trigger();
  EXPECT_EQ(shown.texts["Edit1"], "time t in s");
  EXPECT_EQ(shown.texts["Edit2"], "height h in m");
  EXPECT_EQ(state().xAxisLabel, "time t in s");
  EXPECT_EQ(state().yAxisLabel, "height h in m");
  EXPECT_EQ(Label("Panel9").text(), "time t in s");
}

// Cancel leaves both labels empty, Panel9 blank, and the strip where it was.
TEST_F(SettingsDialogs, AxisLabelsCancelLeavesTheGraphWindowAlone) {
  const QRect strip = Child<ImageView>("Image2").geometry();
  Answer({{"Edit1", "x"}, {"Edit2", "y"}}, ModalResult::Cancel);
  Item("LabelAxes1").trigger();
  EXPECT_EQ(state().xAxisLabel, "");
  EXPECT_EQ(state().yAxisLabel, "");
  EXPECT_EQ(Label("Panel9").text(), "");
  EXPECT_EQ(Child<ImageView>("Image2").geometry(), strip);
}

// The domain dialog runs after the axis labels dialog, and must show its own blank heading and x
// captions instead of the axis labels texts.
TEST_F(SettingsDialogs, DomainDialogSetsItsOwnCaptionsAfterTheAxisLabels) {
  Answer({}, ModalResult::Cancel);
  program().settings().EditAxisLabels();
  Answer({}, ModalResult::Cancel);
  program().settings().EditDomain();
  EXPECT_EQ(shown.title, "Domain");
  EXPECT_EQ(shown.texts["Label3"], "");
  EXPECT_EQ(shown.texts["Label1"], "Start x at");
  EXPECT_EQ(shown.texts["Label2"], " End x at ");
  EXPECT_EQ(shown.texts["Edit1"], "-5.00000");
}

// A changed value gets a caption with three decimals, or an exponent form for 0.0002, 123456789
// and -12345678. A value that reads the same as before (2, 4/2, or blank) leaves the caption at
// "old".
TEST_F(SettingsDialogs, ParameterCaptionsFollowChangedValues) {
  struct Case {
    double before;
    const char* typed;
    double want;
    const char* caption;  // "old": the caption was left as it was
  };
  const Case cases[] = {
      {1, "0.0002", 0.0002, "a=2.000E-04"},
      {1, "0", 0, "a=   0.000"},
      {1, "123456789", 123456789, "a=1.235E+08"},
      {1, "p/2", 1.5707963267948966, "a=   1.571"},
      {2, "2", 2, "old"},
      {2, "4/2", 2, "old"},
      {2, "", 2, "old"},
      {0, "-12345678", -12345678, "a=-1.235E+07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Only a varies; the other five stay 0 so they never change.
    state().paramValue = {c.before, 0, 0, 0, 0, 0};
    // Presetting "old" shows whether the dialog rewrote the caption.
    Label("Label12").setText(QStringLiteral("old"));
    Answer({{"Edit1", c.typed}});
    program().settings().EditParameters();
    EXPECT_EQ(shown.title, "Parameters");
    EXPECT_DOUBLE_EQ(state().paramValue[0], c.want);
    EXPECT_DOUBLE_EQ(ValueOf("a"), c.want);
    EXPECT_EQ(Label("Label12").text(), c.caption);
  }
}

TEST_F(SettingsDialogs, ParametersDialogShowsAllSixAndRevealsThePanel) {
  state().paramValue = {1, -2.5, 0, 10, 0.5, 3};
  EXPECT_FALSE(Child<QFrame>("Panel10").isVisibleTo(&screen()));
  Answer({{"Edit2", "7"}, {"Edit6", "-0.25"}});
  Item("Parameters1").trigger();
  const std::array<std::pair<const char*, const char*>, 12> want{{{"Label1", "a="},
                                                                  {"Label2", "b="},
                                                                  {"Label3", "c="},
                                                                  {"Label4", "d="},
                                                                  {"Label5", "e="},
                                                                  {"Label6", "f="},
                                                                  {"Edit1", " 1.00000"},
                                                                  {"Edit2", "-2.50000"},
                                                                  {"Edit3", " 0.00000"},
                                                                  {"Edit4", "10.00000"},
                                                                  {"Edit5", " 0.50000"},
                                                                  {"Edit6", " 3.00000"}}};
  for (const auto& [name, text] : want) EXPECT_EQ(shown.texts[name], text) << name;
  ExpectFirstFieldReady();

  EXPECT_TRUE(Child<QFrame>("Panel10").isVisibleTo(&screen()));
  // Only b and f change, so only their captions are written, and a's stays empty.
  EXPECT_EQ(Label("Label12").text(), "");  // unchanged values keep their captions
  EXPECT_EQ(Label("Label13").text(), "b=   7.000");
  EXPECT_EQ(Label("Label17").text(), "f =  -0.250");
  EXPECT_EQ(Label("Label17").objectName(), "Label17");
  EXPECT_EQ(state().paramValue, (std::array<double, 6>{1, 7, 0, 10, 0.5, -0.25}));
  // The evaluator sees the new values: 7 + -0.25 = 6.75.
  EXPECT_DOUBLE_EQ(ValueOf("b+f"), 6.75);
}

TEST_F(SettingsDialogs, CancelledParametersChangeNoCaptionButReachTheEvaluator) {
  state().paramValue = {1, 2, 3, 4, 5, 6};
  Answer({{"Edit1", "9"}, {"Edit3", "9"}}, ModalResult::Cancel);
  program().settings().EditParameters();
  for (const char* caption : {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17"})
    EXPECT_EQ(Label(caption).text(), "") << caption;
  EXPECT_FALSE(Child<QFrame>("Panel10").isVisibleTo(&screen()));
  EXPECT_EQ(state().paramValue, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
  // The stored values 1 to 6 sum to 21.
  EXPECT_DOUBLE_EQ(ValueOf("a+b+c+d+e+f"), 21);
}

// Counts the pixels of one image column in a colour.
int PixelsInColumn(const QImage& picture, int x, Color color) {
  // Alpha is masked off on both sides, so only the colour decides a match.
  const QRgb want = ToQColor(color).rgb() & 0xFFFFFF;
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    if ((picture.pixel(x, y) & 0xFFFFFF) == want) ++count;
  }
  return count;
}

// With the axes at -2..8, x = 0 lies a fifth of the way across instead of halfway, so the y axis
// column moves left. The redraw also wipes the point set at 10,10.
TEST_F(SettingsDialogs, ChangeAxesRedrawsTheEmptyGraphForNewBounds) {
  ImageCanvas& image = screen().GraphImage();
  const int oldAxis = WorldToImage(state(), 0, 0).x;
  // The current y axis column has more than 100 pixels in the axes colour before anything changes.
  ASSERT_GT(PixelsInColumn(Child<ImageView>("Image1").Picture(), oldAxis, state().axesColor), 100);
  image.SetPixel(10, 10, 0x00FF00);  // a curve point drawn before

  // Cancel changes nothing, so the graph stays as it was.
  Answer({{"Edit1", "-2"}}, ModalResult::Cancel);
  Item("ChangeAxes1").trigger();
  EXPECT_FALSE(state().axesChanged);
  EXPECT_EQ(Child<ImageView>("Image1").Picture().pixel(10, 10) & 0xFFFFFF, 0x00FF00u);

  Answer({{"Edit1", "-2"}, {"Edit2", "8"}});
  Item("ChangeAxes1").trigger();
  EXPECT_TRUE(state().axesChanged);
  const QImage picture = Child<ImageView>("Image1").Picture();
  EXPECT_NE(picture.pixel(10, 10) & 0xFFFFFF, 0x00FF00u);
  const int newAxis = WorldToImage(state(), 0, 0).x;
  EXPECT_LT(newAxis, oldAxis);
  EXPECT_GT(PixelsInColumn(picture, newAxis, state().axesColor), 0);
  // The old column keeps at most the single pixel where the x axis crosses it.
  EXPECT_LE(PixelsInColumn(picture, oldAxis, state().axesColor), 1);  // only the x axis crosses
}

TEST_F(SettingsDialogs, EachMenuItemOpensItsDialog) {
  const std::pair<QAction*, const char*> items[] = {
      {&Item("Parameters1"), "Parameters"}, {&Item("Domain1"), "Domain"},
      {&Item("Stepsize1"), "Stepsize"},     {&Item("GraphTitle"), "Graph Title"},
      {&Item("ChangeAxes1"), "Axes"},       {&Item("LabelAxes1"), "Axes Labels"},
  };
  // Every showing is cancelled, so no item changes state for the next one.
  for (const auto& [item, title] : items) {
    Answer({}, ModalResult::Cancel);
    item->trigger();
    EXPECT_EQ(shown.title, title) << item->objectName().toStdString();
  }
}

// Labels 1 and 3 to 7 and the title panel are cleared, while the Label19 heading keeps its text.
TEST_F(SettingsDialogs, ClearResultCaptionsBlanksFunctionResultsAndTitle) {
  QLabel* labels[] = {&Label("Label1"), &Label("Label3"), &Label("Label4"), &Label("Label5"),
                      &Label("Label6"), &Label("Label7"), &Label("Panel2")};
  for (QLabel* label : labels) label->setText(QStringLiteral("text"));
  Label("Label19").setText(QStringLiteral("Integral Results"));
  screen().ClearResultCaptions();
  for (QLabel* label : labels) EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
  EXPECT_EQ(Label("Label19").text(), "Integral Results");
}

// The domain typed with a decimal comma: read as the system writes numbers, or named
// and asked again; never another number.
TEST_F(SettingsDialogs, ADomainWithADecimalCommaReadsOnlyWhereTheSystemWritesOne) {
  // The default locale is process-wide, so it is set back to C in the same test.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Answer({{"Edit1", "-1,5"}, {"Edit2", "2,5"}});
  Item("Domain1").trigger();
  EXPECT_EQ(state().domainStart, -1.5);
  EXPECT_EQ(state().domainEnd, 2.5);
  EXPECT_TRUE(ui.Messages().empty());

  QLocale::setDefault(QLocale::c());
  Answer({{"Edit1", "-1,5"}, {"Edit2", "2.5"}});
  // The second handler cancels the dialog that comes back after the message, so the domain keeps
  // -1.5 from the first run.
  Answer({}, ModalResult::Cancel);
  Item("Domain1").trigger();
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Start x at: please enter a number"});
  EXPECT_EQ(shown.texts["Edit1"], "-1,5") << "the dialog came back with the entry as typed";
  EXPECT_EQ(state().domainStart, -1.5) << "Cancel keeps the domain";
}

// A slider's Start or End typed key by key with a decimal comma, then left with Enter:
// the limit the system's way of writing numbers gives, or a message and the field
// showing the limit in force again.
TEST_F(SettingsDialogs, SliderLimitsWithADecimalComma) {
  // Edit3 and Edit4 hold the start and end of slider 1. After Reset, that slider runs -5..5, which
  // is why each row keeps the other limit at 5 or -5.
  enum Limit { kStartOfB, kEndOfB };
  const struct {
    bool commaLocale;
    Limit limit;
    const char* typed;
    int minimum, maximum;
    const char* fieldAfter;
    const char* message;  // nullptr: none
  } cases[] = {
      {true, kStartOfB, "-1,5", -2, 5, "-1,5", nullptr},  // -1.5, rounded half to even
      {true, kEndOfB, "2,7", -5, 3, "2,7", nullptr},
      {false, kStartOfB, "-1,5", -1, 5, " -1", "Start: please enter a number"},
      {false, kEndOfB, "2,7", -5, 2, "  2", "End: please enter a number"},
      // The keys on the way set the limit their text reads ("1", "1E1"); the message
      // and the field then show it.
      {false, kStartOfB, "1..5", 1, 5, "  1", "Start: please enter a number"},
      {false, kStartOfB, "1E12", 10, 11, " 10", "Start: the number is too large"},
  };
  ParameterSlidersWindow& sliders = *program().sliders();
  for (const auto& c : cases) {
    const char* fieldName = c.limit == kStartOfB ? "Edit3" : "Edit4";
    SCOPED_TRACE(std::string(c.limit == kStartOfB ? "Start" : "End") + " " + c.typed +
                 (c.commaLocale ? " with a comma" : ""));
    QLocale::setDefault(c.commaLocale ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    // Reset restores the slider limits before each case, since the previous case changed one of
    // them.
    sliders.Reset();
    ui.log.clear();
    Item("Sliders1").trigger();
    auto& field = ChildOf<QLineEdit>(sliders, fieldName);
    // Selecting everything first makes the typed keys replace the field's text.
    field.selectAll();
    QTest::keyClicks(&field, QString::fromUtf8(c.typed));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(sliders.Minimum(1), c.minimum);
    EXPECT_EQ(sliders.Maximum(1), c.maximum);
    EXPECT_EQ(field.text(), QString::fromUtf8(c.fieldAfter));
    // An empty vector is expected when a row has no message.
    EXPECT_EQ(ui.Messages(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  // Sets the locale back to C so later tests read numbers with a decimal point.
  QLocale::setDefault(QLocale::c());
}

// The vertical line and the ray read their fields through the number entry: a text that
// does not read is named, and no line is drawn where the student did not ask for one.
TEST_F(SettingsDialogs, ReferenceLinesSayWhenTheirNumberDoesNotRead) {
  // Checks the pixel at height 2.5 on the vertical line through x for the graph colour.
  const auto lineAt = [this](double x) {
    const Point p = WorldToImage(state(), x, 2.5);
    return screen().GraphImage().Pixel(p.x, p.y) == state().graphColor;
  };
  state().verticalLineX = 3;
  const struct {
    bool commaLocale;
    const char* typed;
    double lineX;
    const char* message;  // nullptr: none
  } cases[] = {
      {false, "-1,5", 3, "X: please enter a number"},
      {false, "1/0", 3, "X: please enter a number"},
      {true, "1,5", 1.5, nullptr},
  };
  // Texts that do not read leave verticalLineX at 3 and give a message; only the comma row reads,
  // giving 1.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QLocale::setDefault(c.commaLocale ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    ui.log.clear();
    Answer({{"Edit1", c.typed}});
    Item("Vert1").trigger();
    EXPECT_EQ(state().verticalLineX, c.lineX);
    EXPECT_EQ(ui.Messages(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  EXPECT_TRUE(lineAt(1.5));
  EXPECT_FALSE(lineAt(-1.5));
  // verticalLineX is still 3 after the failed reads, but no line is drawn there.
  EXPECT_FALSE(lineAt(3)) << "no line at the last place for a text that does not read";

  ui.log.clear();
  Answer({{"Edit1", "1/0"}});
  Item("Ray1").trigger();
  // The ray's field is named Theta in its message.
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Theta: please enter a number"});
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace grafyx
