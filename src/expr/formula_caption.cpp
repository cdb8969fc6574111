/*
 * Builds the caption by mode: polar and parametric modes have their own forms, and any other mode
 * shows funcText after "Y= ".
 */
#include "expr/formula_caption.h"

#include "state/function_texts.h"
#include "state/plot_mode.h"

namespace grafyx {

std::string FormulaCaption(const FunctionTexts& texts) {
  switch (texts.plotMode) {
    case PlotMode::kPolar: return "R= " + texts.funcText;
    case PlotMode::kParametric: return "X= " + texts.xFuncText + " ;    Y= " + texts.yFuncText;
    default: return "Y= " + texts.funcText;
  }
}

}  // namespace grafyx
