#include "app/history_choice.h"

#include <QLabel>
#include <QRadioButton>

#include "app/program.h"
#include "expr/formula_caption.h"
#include "graph/history.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"
#include "windows/previous_functions_dialog.h"

namespace grafyx {

namespace {

void ShowEntry(QLabel* label, const std::string& text, Color color) {
  label->setText(QString::fromStdString(text));
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(pal);
}

}  // namespace

void ChooseFromHistory(Program& program) {
  AppState& s = program.state;
  TFuncDlg& dlg = *program.FuncDlg;
  dlg.RadioButton[0]->setChecked(true);
  for (int row = 0; row < 5; ++row) {
    QLabel* first = dlg.Label[2 * row];
    QLabel* second = dlg.Label[2 * row + 1];
    if (s.plotMode == kParametric) {
      ShowEntry(first, "x=" + s.xHistory[row].text, s.xHistory[row].color);
      ShowEntry(second, "y=" + s.yHistory[row].text, s.yHistory[row].color);
    } else {
      ShowEntry(first, s.funcHistory[row].text, s.funcHistory[row].color);
      second->clear();
    }
  }
  if (program.ui.ShowModal(dlg) == mrOK && s.historyChoice != 1) {
    TakeFromHistory(s, s.historyChoice);
    program.Screen1->Label1->setText(QString::fromStdString(FormulaCaption(s)));
  }
  s.newFunction = false;
}

}  // namespace grafyx
