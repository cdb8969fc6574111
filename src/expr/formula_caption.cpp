#include "expr/formula_caption.h"

#include "state/app_state.h"
#include "state/plot_mode.h"

namespace grafyx {

std::string FormulaCaption(const AppState& state) {
  switch (state.plotMode) {
    case kPolar: return "R= " + state.funcText;
    case kParametric: return "X= " + state.xFuncText + " ;    Y= " + state.yFuncText;
    default: return "Y= " + state.funcText;
  }
}

}  // namespace grafyx
