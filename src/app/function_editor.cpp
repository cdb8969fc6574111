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
#include "state/eval_context.h"
#include "state/function_texts.h"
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

FunctionEditor::FunctionEditor(EvalContext& variables, FunctionTexts& texts, Interaction& ui,
                               EntryDialog& entryDialog, TwoFieldDialog& twoFieldDialog)
    : variables_(variables),
      texts_(texts),
      ui_(ui),
      entryDialog_(entryDialog),
      twoFieldDialog_(twoFieldDialog) {}

// The one-line dialog for f(x) or r(t).
bool FunctionEditor::EditSingleFunction(EditorForm form) {
  EntryDialog& dlg = entryDialog_;
  const bool polar = texts_.plotMode == PlotMode::kPolar;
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
                 .entry = Text(texts_.funcText)});

  while (ui_.ShowModal(dlg) != ModalResult::Cancel) {
    std::optional<std::string> typed = WithDecimalPoints(FunctionText(dlg.Entry()));
    if (!typed) {
      // "x*1,5" where numbers are written with a point: taking the 5 for a root would
      // silently draw x*1, so the editor asks again as for any faulty function.
      dlg.SetHeading(ErrorHeading());
      dlg.SelectEntry();
      continue;
    }
    const std::string kept = texts_.funcText;
    texts_.funcText = std::move(*typed);
    if (ExtractRoot(texts_.funcText, variables_) == RootExtraction::Rejected) {
      ui_.ShowMessage(QString::fromUtf8(kBadRootMessage));
      return false;
    }
    if (texts_.funcText != kept) texts_.newFunction = true;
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
  TwoFieldDialog& dlg = twoFieldDialog_;
  dlg.move(74, 250);
  dlg.SetDialogWidth(500);
  dlg.SetBevelWidth(460);
  dlg.SetEditWidths(350);
  dlg.setWindowTitle(QStringLiteral("Function Editor"));
  dlg.SetPrompts(QStringLiteral("   X="), QStringLiteral("   Y="));
  dlg.SetHeading(form == EditorForm::Error ? QStringLiteral("ERROR...Check your Functions")
                                           : QStringLiteral("Edit your functions of t"));
  dlg.SetEntries(Text(texts_.xFuncText), Text(texts_.yFuncText));
  dlg.SelectBothEntries();

  if (ui_.ShowModal(dlg) != ModalResult::Cancel) {
    const std::string keptX = texts_.xFuncText;
    const std::string keptY = texts_.yFuncText;
    texts_.xFuncText = CurveText(dlg.FirstEntry());
    texts_.yFuncText = CurveText(dlg.SecondEntry());
    if (texts_.xFuncText != keptX || texts_.yFuncText != keptY) texts_.newFunction = true;
  }
  // Give the domain dialog its own layout back.
  dlg.move(255, 108);
  dlg.SetDialogWidth(243);
  dlg.SetBevelWidth(209);
  dlg.SetEditWidths(121);
  dlg.SetHeading({});
}

void FunctionEditor::Edit(EditorForm form, const ItemBlink& blinkFunctionItem) {
  texts_.newFunction = false;
  if (texts_.plotMode == PlotMode::kParametric) {
    EditParametricFunctions(form);
  } else if (!EditSingleFunction(form)) {
    return;
  }
  if (form == EditorForm::Normal && blinkFunctionItem) blinkFunctionItem();
}

}  // namespace grafyx
