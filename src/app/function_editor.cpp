#include "app/function_editor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "app/program.h"
#include "expr/root_extraction.h"
#include "platform/clock.h"
#include "platform/interaction.h"
#include "windows/domain_dialog.h"
#include "windows/function_entry_dialog.h"

namespace grafyx {

namespace {

std::string EntryText(const QLineEdit& edit) {
  const std::string text = edit.text().toStdString();
  return text.empty() ? "0" : text;
}

void PrepareEdit(QLineEdit& edit, const std::string& text) {
  edit.setText(QString::fromStdString(text));
  edit.setFocus();
  edit.selectAll();
}

// The one-line dialog for f(x) or r(t). False when the root of NROOT was rejected,
// which ends the editor there.
bool EditSingleFunction(Program& program, EditorForm form) {
  AppState& state = program.state;
  TChange1Dlg& dlg = *program.Change1Dlg;
  const bool polar = state.plotMode == kPolar;
  dlg.move(74, 321);
  dlg.SetDialogWidth(500);
  dlg.SetEditWidth(450);
  dlg.setWindowTitle(QStringLiteral("Function Editor"));
  dlg.Label2->setText(polar ? QStringLiteral("R=") : QStringLiteral("Y="));
  if (form == EditorForm::Error) {
    dlg.Label1->setText(QStringLiteral("ERROR...Check your Function"));
  } else if (polar) {
    dlg.Label1->setText(QStringLiteral("Edit your function of t (t for theta)"));
  } else {
    dlg.Label1->setText(QStringLiteral("Edit your function of x"));
  }
  PrepareEdit(*dlg.Edit1, state.funcText);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    const std::string kept = state.funcText;
    state.funcText = EntryText(*dlg.Edit1);
    if (ExtractRoot(state.funcText, state) == RootExtraction::Rejected) {
      program.ui.ShowMessage(QString::fromUtf8(kBadRootMessage));
      return false;
    }
    if (state.funcText != kept) state.newFunction = true;
  }
  dlg.Label2->clear();
  if (form == EditorForm::Error) {
    dlg.SetDialogWidth(321);
    dlg.SetEditWidth(297);
  }
  return true;
}

// The two-line dialog for x(t) and y(t), borrowed from the domain dialog.
void EditParametricFunctions(Program& program, EditorForm form) {
  AppState& state = program.state;
  TDomainDlg& dlg = *program.DomainDlg;
  dlg.move(74, 250);
  dlg.SetDialogWidth(500);
  dlg.SetBevelWidth(460);
  dlg.SetEditWidths(350);
  dlg.setWindowTitle(QStringLiteral("Function Editor"));
  dlg.Label1->setText(QStringLiteral("   X="));
  dlg.Label2->setText(QStringLiteral("   Y="));
  dlg.Label3->setText(form == EditorForm::Error ? QStringLiteral("ERROR...Check your Functions")
                                                : QStringLiteral("Edit your functions of t"));
  PrepareEdit(*dlg.Edit2, state.yFuncText);
  PrepareEdit(*dlg.Edit1, state.xFuncText);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    const std::string keptX = state.xFuncText;
    const std::string keptY = state.yFuncText;
    state.xFuncText = EntryText(*dlg.Edit1);
    state.yFuncText = EntryText(*dlg.Edit2);
    if (state.xFuncText != keptX || state.yFuncText != keptY) state.newFunction = true;
  }
  // Give the domain dialog its own layout back.
  dlg.move(255, 108);
  dlg.SetDialogWidth(243);
  dlg.SetBevelWidth(209);
  dlg.SetEditWidths(121);
  dlg.Label3->clear();
}

}  // namespace

void EditFunction(Program& program, EditorForm form,
                  const MenuItemVisibility& setFunctionItemVisible) {
  AppState& state = program.state;
  state.newFunction = false;
  if (state.plotMode == kParametric) {
    EditParametricFunctions(program, form);
  } else if (!EditSingleFunction(program, form)) {
    return;
  }
  if (form == EditorForm::Normal && setFunctionItemVisible) {
    setFunctionItemVisible(false);
    DelayMs(state.drawDelay);
    setFunctionItemVisible(true);
  }
}

}  // namespace grafyx
