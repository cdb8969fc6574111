#include "expr/eval_entry.h"

#include "expr/evaluator.h"
#include "state/app_state.h"

namespace grafyx {

double EvalF(double x, AppState& state) {
  state.curX = x;
  return Evaluate(state.funcText, state);
}

double EvalR(double theta, AppState& state) {
  state.curT = theta;
  return Evaluate(state.funcText, state);
}

double EvalX(double t, AppState& state) {
  state.curT = t;
  return Evaluate(state.xFuncText, state);
}

double EvalY(double t, AppState& state) {
  state.curT = t;
  return Evaluate(state.yFuncText, state);
}

double EvalA(std::int32_t k, AppState& state) {
  state.seriesK = k;
  return Evaluate(state.termText, state);
}

void ToValue(std::string_view text, double& target, AppState& state) {
  if (text.empty()) return;
  const double value = Evaluate(text, state);
  if (!state.evalError && !state.evalUndefined) target = value;
}

}  // namespace grafyx
