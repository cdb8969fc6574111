#include "app/function_editor.h"

#include <string>

#include "app/program.h"
#include "expr/root_extraction.h"
#include "platform/clock.h"
#include "platform/interaction.h"
#include "windows/entry_dialog.h"
#include "windows/two_field_dialog.h"

namespace grafyx {

namespace {

// An empty entry is the function 0.
std::string FunctionText(const QString& entry) {
  const std::string text = entry.toStdString();
  return text.empty() ? "0" : text;
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The one-line dialog for f(x) or r(t). False when the root of NROOT was rejected,
// which ends the editor there.
bool EditSingleFunction(Program& program, EditorForm form) {
  AppState& state = program.state;
  EntryDialog& dlg = *program.entryDialog;
  const bool polar = state.plotMode == kPolar;
  dlg.move(74, 321);
  dlg.SetDialogWidth(500);
  dlg.SetEditWidth(450);
  dlg.setWindowTitle(QStringLiteral("Function Editor"));
  dlg.SetPrompt(polar ? QStringLiteral("R=") : QStringLiteral("Y="));
  if (form == EditorForm::Error) {
    dlg.SetHeading(QStringLiteral("ERROR...Check your Function"));
  } else if (polar) {
    dlg.SetHeading(QStringLiteral("Edit your function of t (t for theta)"));
  } else {
    dlg.SetHeading(QStringLiteral("Edit your function of x"));
  }
  dlg.SetEntry(Text(state.funcText));
  dlg.SelectEntry();

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    const std::string kept = state.funcText;
    state.funcText = FunctionText(dlg.Entry());
    if (ExtractRoot(state.funcText, state) == RootExtraction::Rejected) {
      program.ui.ShowMessage(QString::fromUtf8(kBadRootMessage));
      return false;
    }
    if (state.funcText != kept) state.newFunction = true;
  }
  dlg.SetPrompt({});
  if (form == EditorForm::Error) {
    dlg.SetDialogWidth(321);
    dlg.SetEditWidth(297);
  }
  return true;
}

// The two-line dialog for x(t) and y(t), borrowed from the domain dialog.
void EditParametricFunctions(Program& program, EditorForm form) {
  AppState& state = program.state;
  TwoFieldDialog& dlg = *program.twoFieldDialog;
  dlg.move(74, 250);
  dlg.SetDialogWidth(500);
  dlg.SetBevelWidth(460);
  dlg.SetEditWidths(350);
  dlg.setWindowTitle(QStringLiteral("Function Editor"));
  dlg.SetPrompts(QStringLiteral("   X="), QStringLiteral("   Y="));
  dlg.SetHeading(form == EditorForm::Error ? QStringLiteral("ERROR...Check your Functions")
                                           : QStringLiteral("Edit your functions of t"));
  dlg.SetEntries(Text(state.xFuncText), Text(state.yFuncText));
  dlg.SelectBothEntries();

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    const std::string keptX = state.xFuncText;
    const std::string keptY = state.yFuncText;
    state.xFuncText = FunctionText(dlg.FirstEntry());
    state.yFuncText = FunctionText(dlg.SecondEntry());
    if (state.xFuncText != keptX || state.yFuncText != keptY) state.newFunction = true;
  }
  // Give the domain dialog its own layout back.
  dlg.move(255, 108);
  dlg.SetDialogWidth(243);
  dlg.SetBevelWidth(209);
  dlg.SetEditWidths(121);
  dlg.SetHeading({});
}

}  // namespace

void EditFunction(Program& program, EditorForm form, const ItemBlink& blinkFunctionItem) {
  AppState& state = program.state;
  state.newFunction = false;
  if (state.plotMode == kParametric) {
    EditParametricFunctions(program, form);
  } else if (!EditSingleFunction(program, form)) {
    return;
  }
  if (form == EditorForm::Normal && blinkFunctionItem) blinkFunctionItem();
}

}  // namespace grafyx
