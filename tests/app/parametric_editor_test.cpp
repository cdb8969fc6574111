/*
 * Tests the function editor in parametric mode through the two-line dialog. SetUp puts the program
 * in parametric mode with X=cos(t) and Y=sin(t). Answer queues a handler for the next modal
 * TwoFieldDialog; the handler snapshots the dialog into `shown` and then types the given texts.
 * Edit runs the editor and logs the Function menu item's blink into `menuItem`. Each test calls
 * Answer before Edit, because the handler must be waiting when the dialog opens. The tests then
 * check the stored texts, the newFunction flag, and that the dialog returns to the layout checked
 * by ExpectDomainLayoutBack.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "app/function_editor.h"
#include "support/gui_fixture.h"
#include "windows/two_field_dialog.h"

namespace grafyx {
namespace {

// Snapshot taken inside the handler before anything is typed, so xText and yText hold the texts
// the dialog opened with, not the answers.
struct ParametricShown {
  QString title, xPrompt, yPrompt, heading, xText, yText;
  QPoint pos;
  int width = 0, bevelWidth = 0, editWidths = 0;
};

class ParametricEditorTest : public GuiTest {
 protected:
  // Every test starts from cos(t) and sin(t), and the expected shown texts and the unchanged cases
  // below depend on these two.
  void SetUp() override {
    GuiTest::SetUp();
    state().plotMode = PlotMode::kParametric;
    program().drawSession().SetPace(0);
    state().xFuncText = "cos(t)";
    state().yFuncText = "sin(t)";
  }

  // A nullptr for x or y leaves that field with the text it opened with. The handler is queued, so
  // it runs only when Edit opens the dialog.
  void Answer(const char* x, const char* y, ModalResult result = ModalResult::Ok) {
    ui.AnswerDialog([this, x, y, result](QDialog& d) {
      auto& dlg = dynamic_cast<TwoFieldDialog&>(d);
      shown = {dlg.windowTitle(),
               ChildOf<QLabel>(d, "Label1").text(),
               ChildOf<QLabel>(d, "Label2").text(),
               ChildOf<QLabel>(d, "Label3").text(),
               ChildOf<QLineEdit>(d, "Edit1").text(),
               ChildOf<QLineEdit>(d, "Edit2").text(),
               dlg.pos(),
               dlg.width(),
               dlg.BevelWidth(),
               dlg.EditWidths()};
      // Typing happens after the snapshot above; swapping the two steps would make `shown` report
      // the answers instead of the stored functions.
      if (x != nullptr) SetEditText(d, "Edit1", QString::fromUtf8(x));
      if (y != nullptr) SetEditText(d, "Edit2", QString::fromUtf8(y));
      return result;
    });
  }

  void Edit(EditorForm form = EditorForm::Normal) {
    // A blink hides the Function item and shows it again.
    program().functionEditor().Edit(form, [this] {
      // Each blink appends false then true, so one Normal edit leaves {false, true} and a form
      // that does not blink leaves the vector empty.
      menuItem.insert(menuItem.end(), {false, true});
    });
  }

  // After the editor closes, the shared dialog must be back at these geometry numbers with its
  // heading cleared; otherwise the next dialog that uses it would open in the editor's 500-wide
  // layout.
  void ExpectDomainLayoutBack() {
    const TwoFieldDialog& dlg = *program().twoFieldDialog();
    EXPECT_EQ(dlg.pos(), QPoint(255, 108));
    EXPECT_EQ(dlg.width(), 243);
    EXPECT_EQ(dlg.BevelWidth(), 209);
    EXPECT_EQ(dlg.EditWidths(), 121);
    EXPECT_TRUE(ChildOf<QLabel>(dlg, "Label3").text().isEmpty());
  }

  ParametricShown shown;
  std::vector<bool> menuItem;
};

TEST_F(ParametricEditorTest, UsesTheTwoLineDialog) {
  Answer("t*cos(t)", "t*sin(t)");
  Edit();
  EXPECT_EQ(shown.title, "Function Editor");
  EXPECT_EQ(shown.xPrompt, "   X=");
  EXPECT_EQ(shown.yPrompt, "   Y=");
  EXPECT_EQ(shown.heading, "Edit your functions of t");
  EXPECT_EQ(shown.xText, "cos(t)");
  EXPECT_EQ(shown.yText, "sin(t)");
  EXPECT_EQ(shown.pos, QPoint(74, 250));
  EXPECT_EQ(shown.width, 500);
  EXPECT_EQ(shown.bevelWidth, 460);
  EXPECT_EQ(shown.editWidths, 350);
  EXPECT_EQ(state().xFuncText, "t*cos(t)");
  EXPECT_EQ(state().yFuncText, "t*sin(t)");
  EXPECT_TRUE(state().newFunction);
  EXPECT_EQ(menuItem, (std::vector<bool>{false, true}));
  ExpectDomainLayoutBack();
}

// Empty entries are stored as "0". Cancel, or retyping the same texts, leaves newFunction false.
// rootN stays 1 because parametric texts get no root extraction.
TEST_F(ParametricEditorTest, EntryOutcomes) {
  struct Case {
    const char* x;  // both nullptr: Cancel
    const char* y;
    const char* storedX;
    const char* storedY;
    bool changed;
  };
  const Case cases[] = {
      {"", "", "0", "0", true},
      {nullptr, nullptr, "cos(t)", "sin(t)", false},
      {"cos(t)", "sin(t)", "cos(t)", "sin(t)", false},
      {"cos(t)", "sin(2*t)", "cos(t)", "sin(2*t)", true},
      // No root extraction here: the comma stays and fails at the draw.
      {"nroot(t,3)", "sin(t)", "nroot(t,3)", "sin(t)", true},
  };
  // State is reset before each case because the previous case may have stored new texts or cleared
  // newFunction.
  for (const Case& c : cases) {
    state().xFuncText = "cos(t)";
    state().yFuncText = "sin(t)";
    state().newFunction = true;
    // A nullptr x marks the Cancel row, so the handler returns Cancel without typing anything.
    Answer(c.x, c.y, c.x == nullptr ? ModalResult::Cancel : ModalResult::Ok);
    Edit();
    EXPECT_EQ(state().xFuncText, c.storedX);
    EXPECT_EQ(state().yFuncText, c.storedY);
    EXPECT_EQ(state().newFunction, c.changed) << c.storedX << " " << c.storedY;
    EXPECT_EQ(state().rootN, 1.0);
    ExpectDomainLayoutBack();
  }
  // Covers every case, including the nroot comma, which the editor accepts without a message.
  EXPECT_TRUE(ui.Messages().empty());
}

// The Error form shows its own heading, and its callback never runs, so no blink is logged.
TEST_F(ParametricEditorTest, ErrorFormPromptAndNoMenuFlash) {
  Answer(nullptr, nullptr, ModalResult::Cancel);
  Edit(EditorForm::Error);
  EXPECT_EQ(shown.heading, "ERROR...Check your Functions");
  EXPECT_TRUE(menuItem.empty());
  ExpectDomainLayoutBack();
}

}  // namespace
}  // namespace grafyx
