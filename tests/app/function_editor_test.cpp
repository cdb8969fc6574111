/*
 * Tests the function editor directly through functionEditor().Edit, answering each modal showing
 * with a queued responder. Answer records what the one-line editor showed into shown and can type
 * into Edit1. Edit passes a callback that stands for the blink of the Function item and logs it in
 * menuItem. The tests check the prompt and side label for each mode and form, and what ends up in
 * funcText and newFunction. They also check how nroot's second argument moves into rootN or is
 * refused, and how a decimal comma is read under a comma locale and under the C locale.
 */
#include "app/function_editor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <string>
#include <vector>

#include "expr/eval_entry.h"
#include "support/gui_fixture.h"
#include "windows/entry_dialog.h"

namespace grafyx {
namespace {

// What the one-line editor showed while it was open.
struct EditorShown {
  // title, prompt, side and text hold the window title and the Label1, Label2 and Edit1 texts as
  // they were while the dialog was open.
  QString title, prompt, side, text;
  QPoint pos;
  int width = 0, editWidth = 0;
  bool allSelected = false;
};

class FunctionEditorTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    program().drawSession().SetPace(0);
  }

  // Answers the editor with `typed` (or Cancel) and records what it showed.
  void Answer(const char* typed, ModalResult result = ModalResult::Ok) {
    // The responder runs while the dialog is open, so the layout and texts are read before
    // anything is typed. A nullptr typed leaves the entry unchanged.
    ui.AnswerDialog([this, typed, result](QDialog& d) {
      // dynamic_cast to a reference throws std::bad_cast if the dialog is not an EntryDialog, so
      // the test fails rather than reading the wrong type.
      auto& dlg = dynamic_cast<EntryDialog&>(d);
      const auto& entry = ChildOf<QLineEdit>(d, "Edit1");
      shown = {dlg.windowTitle(),
               ChildOf<QLabel>(d, "Label1").text(),
               ChildOf<QLabel>(d, "Label2").text(),
               entry.text(),
               dlg.pos(),
               dlg.width(),
               dlg.EditWidth(),
               entry.selectedText() == entry.text()};
      if (typed != nullptr) SetEditText(d, "Edit1", QString::fromUtf8(typed));
      return result;
    });
  }

  void Edit(EditorForm form = EditorForm::Normal) {
    // A blink hides the Function item and shows it again.
    program().functionEditor().Edit(form, [this] {
      menuItem.insert(menuItem.end(), {false, true});
    });
  }

  EditorShown shown;
  std::vector<bool> menuItem;  // the Function item's visibility changes, in order
};

TEST_F(FunctionEditorTest, NormalFormStoresTheTypedFunction) {
  state().funcText = "x";
  Answer("a*x^3+b*x");
  Edit();
  EXPECT_EQ(shown.title, "Function Editor");
  EXPECT_EQ(shown.prompt, "Edit your function of x");
  EXPECT_EQ(shown.side, "Y=");
  EXPECT_EQ(shown.text, "x");
  EXPECT_TRUE(shown.allSelected);
  EXPECT_EQ(shown.pos, QPoint(74, 321));
  EXPECT_EQ(shown.width, 500);
  EXPECT_EQ(shown.editWidth, 450);
  EXPECT_EQ(state().funcText, "a*x^3+b*x");
  EXPECT_TRUE(state().newFunction);
  EXPECT_EQ(menuItem, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ChildOf<QLabel>(*program().entryDialog(), "Label2").text().isEmpty());
}

TEST_F(FunctionEditorTest, PromptsFollowModeAndForm) {
  using enum PlotMode;
  struct Case {
    PlotMode mode;
    EditorForm form;
    const char* prompt;
    const char* side;
  };
  const Case cases[] = {
      {kRectangular, EditorForm::Normal, "Edit your function of x", "Y="},
      {kPolar, EditorForm::Normal, "Edit your function of t (t for theta)", "R="},
      {kIntegration, EditorForm::Normal, "Edit your function of x", "Y="},
      {kDataPoints, EditorForm::Normal, "Edit your function of x", "Y="},
      {kRectangular, EditorForm::Error, "ERROR...Check your Function", "Y="},
      {kPolar, EditorForm::Error, "ERROR...Check your Function", "R="},
  };
  for (const Case& c : cases) {
    state().plotMode = c.mode;
    // Every round is cancelled, so the function never changes and only the prompts differ between
    // rounds.
    Answer(nullptr, ModalResult::Cancel);
    Edit(c.form);
    EXPECT_EQ(shown.prompt, c.prompt) << ModeChar(c.mode);
    EXPECT_EQ(shown.side, c.side) << ModeChar(c.mode);
  }
}

TEST_F(FunctionEditorTest, ErrorFormRestoresTheSmallLayoutAndKeepsTheMenuItem) {
  Answer("x^2");
  Edit(EditorForm::Error);
  // While open, the error form showed the 500-wide layout. Afterwards the dialog is 321 wide with
  // a 297-wide field, and no blink happened.
  EXPECT_EQ(shown.width, 500);
  EXPECT_EQ(program().entryDialog()->width(), 321);
  EXPECT_EQ(program().entryDialog()->EditWidth(), 297);
  EXPECT_TRUE(menuItem.empty());
  EXPECT_EQ(state().funcText, "x^2");
}

TEST_F(FunctionEditorTest, EntryOutcomes) {
  struct Case {
    const char* typed;  // nullptr: Cancel
    const char* stored;
    bool changed;
  };
  // newFunction starts true in each round, so a false result shows the editor cleared it, as for
  // Cancel and an unchanged x^2.
  const Case cases[] = {
      {"", "0", true},          // an empty entry is the function 0
      {nullptr, "x^2", false},  // Cancel keeps the text
      {"x^2", "x^2", false},    // accepting it unchanged
      {"x^3", "x^3", true},     // one character changed
      {"2x", "2x", true},       // not checked here; the draw reports it
  };
  for (const Case& c : cases) {
    state().funcText = "x^2";
    state().newFunction = true;
    Answer(c.typed, c.typed == nullptr ? ModalResult::Cancel : ModalResult::Ok);
    Edit();
    EXPECT_EQ(state().funcText, c.stored) << (c.typed ? c.typed : "Cancel");
    EXPECT_EQ(state().newFunction, c.changed) << (c.typed ? c.typed : "Cancel");
  }
}

// Examples of the root argument: nroot(x^2+1,3)*2 is stored as nroot(x^2+1)*2 with rootN 3. An
// empty argument leaves rootN at 1, and sin(x,2) also gives up its 2.
struct RootEntry {
  const char* typed;
  const char* stored;
  double root;  // rootN afterwards; it starts at 1
  bool rejected;
};

class FunctionEditorRoot : public FunctionEditorTest,
                           public ::testing::WithParamInterface<RootEntry> {};

TEST_P(FunctionEditorRoot, MovesTheRootOrRefusesIt) {
  const RootEntry& c = GetParam();
  state().funcText = "x";
  Answer(c.typed);
  Edit();
  EXPECT_EQ(state().funcText, c.stored);
  EXPECT_EQ(state().rootN, c.root);
  // For -2, rootN still becomes -2, and for a it stays 1. Either way the text stays as typed,
  // kBadRootMessage shows, and EvalF at x = 1 has no value.
  if (c.rejected) {
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{kBadRootMessage});
    EXPECT_FALSE(EvalF(1, state(), state()).HasValue()) << "the next draw finds no curve";
    EXPECT_FALSE(state().newFunction);
    EXPECT_TRUE(menuItem.empty());
    EXPECT_EQ(ChildOf<QLabel>(*program().entryDialog(), "Label2").text(), "Y=")
        << "the editor ended at once";
  } else {
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(state().newFunction);
    EXPECT_EQ(menuItem, (std::vector<bool>{false, true}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FunctionEditorRoot,
                         ::testing::Values(RootEntry{"nroot(x,3)", "nroot(x)", 3, false},
                                           RootEntry{"nroot(x, 3)", "nroot(x)", 3, false},
                                           RootEntry{"nroot(x^2+1,3)*2", "nroot(x^2+1)*2", 3,
                                                     false},
                                           RootEntry{"nroot(x,)", "nroot(x)", 1, false},
                                           RootEntry{"sin(x,2)", "sin(x)", 2, false},
                                           RootEntry{"nroot(x,-2)", "nroot(x,-2)", -2, true},
                                           RootEntry{"nroot(x,a)", "nroot(x,a)", 1, true}));

// A function typed with a decimal comma, on a system that writes one and on one that
// writes a point.
struct CommaFunction {
  bool commaLocale;
  const char* typed;
  const char* stored;  // after the editor; "x" before it
  double root;         // rootN afterwards; it starts at 1
  bool askedAgain;     // the editor came back in its error form; it is then cancelled
};

class FunctionEditorComma : public FunctionEditorTest,
                            public ::testing::WithParamInterface<CommaFunction> {
 protected:
  void TearDown() override {
    // The default locale is process-wide, so TearDown puts it back to C after each case, even when
    // a check failed.
    QLocale::setDefault(QLocale::c());
    FunctionEditorTest::TearDown();
  }
};

TEST_P(FunctionEditorComma, ReadsTheDecimalCommaOrAsksAgain) {
  const CommaFunction& c = GetParam();
  QLocale::setDefault(c.commaLocale ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
  state().funcText = "x";
  Answer(c.typed);
  EditorShown again;
  if (c.askedAgain) {
    // Queued second, this answer meets the error-form showing that follows a refused comma, and
    // cancels it.
    ui.AnswerDialog([&again](QDialog& d) {
      const auto& entry = ChildOf<QLineEdit>(d, "Edit1");
      again.prompt = ChildOf<QLabel>(d, "Label1").text();
      again.text = entry.text();
      again.allSelected = entry.selectedText() == entry.text();
      return ModalResult::Cancel;
    });
  }
  Edit();
  EXPECT_EQ(state().funcText, c.stored) << c.typed;
  EXPECT_EQ(state().rootN, c.root) << c.typed;
  EXPECT_TRUE(ui.Messages().empty()) << c.typed << ": no root message";
  // No answers left over means every queued showing happened, so the error form came exactly when
  // askedAgain expects it.
  EXPECT_EQ(ui.PendingAnswers(), 0u) << c.typed;
  if (c.askedAgain) {
    EXPECT_EQ(again.prompt, "ERROR...Check your Function") << c.typed;
    EXPECT_EQ(again.text, QString::fromUtf8(c.typed)) << "the entry as typed, to mend";
    EXPECT_TRUE(again.allSelected);
    EXPECT_FALSE(state().newFunction);
  } else {
    EXPECT_TRUE(state().newFunction) << c.typed;
  }
}

// Under German, x*1,5 becomes x*1.5 and nroot(2,5,3) splits into 2.5 with root 3. Under C the
// comma entries are refused and funcText stays x, while nroot(27,3) still gives root 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionEditorComma,
    ::testing::Values(CommaFunction{true, "x*1,5", "x*1.5", 1, false},
                      CommaFunction{true, "sin(1,5*x)", "sin(1.5*x)", 1, false},
                      CommaFunction{true, "nroot(x,3)", "nroot(x)", 3, false},
                      CommaFunction{true, "nroot(2,5,3)*x", "nroot(2.5)*x", 3, false},
                      CommaFunction{false, "x*1,5", "x", 1, true},
                      CommaFunction{false, "sin(1,5*x)", "x", 1, true},
                      CommaFunction{false, "nroot(x*1,5,3)", "x", 1, true},
                      CommaFunction{false, "nroot(27,3)", "nroot(27)", 3, false}));

// Two answers are queued: x*1,5 is refused under C, and x*1.5 fills the error form that follows.
// shown keeps the second showing.
TEST_F(FunctionEditorTest, AFunctionMendedAfterARefusedCommaIsStored) {
  QLocale::setDefault(QLocale::c());
  state().funcText = "x";
  Answer("x*1,5");
  Answer("x*1.5");
  Edit();
  EXPECT_EQ(shown.prompt, "ERROR...Check your Function") << "the second showing";
  EXPECT_EQ(state().funcText, "x*1.5");
  EXPECT_EQ(state().rootN, 1);
  EXPECT_TRUE(state().newFunction);
  EXPECT_EQ(menuItem, (std::vector<bool>{false, true})) << "a completed normal-form edit";
}

// x(t) and y(t) take no root: a decimal comma reads as the point where the system
// writes one; elsewhere the texts stay as typed and the draw reports them.
TEST_F(FunctionEditorTest, CurveFunctionsReadADecimalCommaWhereTheSystemWritesOne) {
  // In parametric mode one showing takes x(t) from Edit1 and y(t) from Edit2.
  state().plotMode = PlotMode::kParametric;
  const struct {
    bool commaLocale;
    const char* x;
    const char* y;
  } cases[] = {
      {true, "1.5*cos(t)", "sin(t)*2.5"},
      {false, "1,5*cos(t)", "sin(t)*2,5"},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(c.commaLocale ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    ui.AnswerDialog([](QDialog& d) {
      SetEditText(d, "Edit1", QStringLiteral("1,5*cos(t)"));
      SetEditText(d, "Edit2", QStringLiteral("sin(t)*2,5"));
      return ModalResult::Ok;
    });
    Edit();
    EXPECT_EQ(state().xFuncText, c.x);
    EXPECT_EQ(state().yFuncText, c.y);
  }
  // Puts the process-wide locale back to C for the tests that follow.
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace grafyx
