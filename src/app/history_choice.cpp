#include "app/history_choice.h"

#include <QLabel>
#include <QRadioButton>

#include "expr/formula_caption.h"
#include "graph/history.h"
#include "platform/interaction.h"
#include "state/app_state.h"
#include "windows/graph_window.h"
#include "windows/previous_functions_dialog.h"

namespace grafyx {

void ChooseFromHistory(AppState& s, Interaction& ui, PreviousFunctionsDialog& dlg,
                       GraphWindow& screen) {
  dlg.CheckFirstRow();
  for (int row = 0; row < PreviousFunctionsDialog::kRows; ++row) {
    if (s.plotMode == PlotMode::kParametric) {
      dlg.ShowRow(row, "x=" + s.xHistory[row].text, s.xHistory[row].color,
                  "y=" + s.yHistory[row].text, s.yHistory[row].color);
    } else {
      dlg.ShowRow(row, s.funcHistory[row].text, s.funcHistory[row].color, "",
                  s.funcHistory[row].color);
    }
  }
  if (ui.ShowModal(dlg) == ModalResult::Ok && s.historyChoice != 1) {
    TakeFromHistory(s, s, s.historyChoice);
    screen.SetFunctionCaption(FormulaCaption(s));
  }
  s.newFunction = false;
}

}  // namespace grafyx
