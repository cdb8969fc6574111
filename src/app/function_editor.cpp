#include "app/function_editor.h"

#include <optional>
#include <string>
#include <utility>

#include "app/ask_entry.h"
#include "expr/decimal_comma.h"
#include "expr/root_extraction.h"
#include "platform/clock.h"
#include "platform/interaction.h"
#include "platform/qt_text.h"
#include "state/app_state.h"
#include "windows/entry_dialog.h"
#include "windows/two_field_dialog.h"

namespace grafyx {

namespace {

QString ErrorHeading() {
  return QStringLiteral("ERROR...Check your Function");
}

// An empty entry is the function 0.
std::string FunctionText(const QString& entry) {
  const std::string text = entry.toStdString();
  return text.empty() ? "0" : text;
}

// x(t) and y(t) take no root: a comma that is no decimal comma here stays in the text,
// and the draw reports it as any faulty function.
std::string CurveText(const QString& entry) {
  std::string text = FunctionText(entry);
  return WithDecimalPoints(text).value_or(std::move(text));
}

}  // namespace

FunctionEditor::FunctionEditor(AppState& state, Interaction& ui, EntryDialog& entryDialog,
                               TwoFieldDialog& twoFieldDialog)
    : state_(state), ui_(ui), entryDialog_(entryDialog), twoFieldDialog_(twoFieldDialog) {}

// The one-line dialog for f(x) or r(t).
bool FunctionEditor::EditSingleFunction(EditorForm form) {
  AppState& state = state_;
  EntryDialog& dlg = entryDialog_;
  const bool polar = state.plotMode == PlotMode::kPolar;
  dlg.move(74, 321);
  dlg.SetDialogWidth(500);
  dlg.SetEditWidth(450);
  QString heading = QStringLiteral("Edit your function of x");
  if (form == EditorForm::Error) {
    heading = ErrorHeading();
  } else if (polar) {
    heading = QStringLiteral("Edit your function of t (t for theta)");
  }
  AskEntry(dlg, {.title = QStringLiteral("Function Editor"),
                 .heading = heading,
                 .prompt = polar ? QStringLiteral("R=") : QStringLiteral("Y="),
                 .entry = Text(state.funcText)});

  while (ui_.ShowModal(dlg) != ModalResult::Cancel) {
    std::optional<std::string> typed = WithDecimalPoints(FunctionText(dlg.Entry()));
    if (!typed) {
      // "x*1,5" where numbers are written with a point: taking the 5 for a root would
      // silently draw x*1, so the editor asks again as for any faulty function.
      dlg.SetHeading(ErrorHeading());
      dlg.SelectEntry();
      continue;
    }
    const std::string kept = state.funcText;
    state.funcText = std::move(*typed);
    if (ExtractRoot(state.funcText, state) == RootExtraction::Rejected) {
      ui_.ShowMessage(QString::fromUtf8(kBadRootMessage));
      return false;
    }
    if (state.funcText != kept) state.newFunction = true;
    break;
  }
  dlg.SetPrompt({});
  if (form == EditorForm::Error) {
    dlg.SetDialogWidth(321);
    dlg.SetEditWidth(297);
  }
  return true;
}

// The two-line dialog for x(t) and y(t), borrowed from the domain dialog.
void FunctionEditor::EditParametricFunctions(EditorForm form) {
  AppState& state = state_;
  TwoFieldDialog& dlg = twoFieldDialog_;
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

  if (ui_.ShowModal(dlg) != ModalResult::Cancel) {
    const std::string keptX = state.xFuncText;
    const std::string keptY = state.yFuncText;
    state.xFuncText = CurveText(dlg.FirstEntry());
    state.yFuncText = CurveText(dlg.SecondEntry());
    if (state.xFuncText != keptX || state.yFuncText != keptY) state.newFunction = true;
  }
  // Give the domain dialog its own layout back.
  dlg.move(255, 108);
  dlg.SetDialogWidth(243);
  dlg.SetBevelWidth(209);
  dlg.SetEditWidths(121);
  dlg.SetHeading({});
}

void FunctionEditor::Edit(EditorForm form, const ItemBlink& blinkFunctionItem) {
  AppState& state = state_;
  state.newFunction = false;
  if (state.plotMode == PlotMode::kParametric) {
    EditParametricFunctions(form);
  } else if (!EditSingleFunction(form)) {
    return;
  }
  if (form == EditorForm::Normal && blinkFunctionItem) blinkFunctionItem();
}

}  // namespace grafyx
