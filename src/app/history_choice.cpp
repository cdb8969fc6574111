/*
 * Shows each history row of the current plot mode: parametric rows as x= and y= texts in their own
 * colours, other rows as one text. After OK, the chosen entry becomes the current function and the
 * graph's caption is refreshed.
 */
#include "app/history_choice.h"

#include <QLabel>
#include <QRadioButton>

#include "expr/formula_caption.h"
#include "graph/history.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "state/function_texts.h"
#include "windows/graph_window.h"
#include "windows/previous_functions_dialog.h"

namespace grafyx {

void ChooseFromHistory(FunctionTexts& texts, Appearance& looks, Interaction& ui,
                       PreviousFunctionsDialog& dlg, GraphWindow& screen) {
  dlg.CheckFirstRow();
  for (int row = 0; row < PreviousFunctionsDialog::kRows; ++row) {
    if (texts.plotMode == PlotMode::kParametric) {
      dlg.ShowRow(row, "x=" + texts.xHistory[row].text, texts.xHistory[row].color,
                  "y=" + texts.yHistory[row].text, texts.yHistory[row].color);
    } else {
      dlg.ShowRow(row, texts.funcHistory[row].text, texts.funcHistory[row].color, "",
                  texts.funcHistory[row].color);
    }
  }
  // A choice of 1 takes nothing from the history.
  if (ui.ShowModal(dlg) == ModalResult::Ok && texts.historyChoice != 1) {
    TakeFromHistory(texts, looks, texts.historyChoice);
    screen.SetFunctionCaption(FormulaCaption(texts));
  }
  // Cleared whether or not anything was chosen.
  texts.newFunction = false;
}

}  // namespace grafyx
