#include "expr/eval_entry.h"

#include "expr/evaluator.h"
#include "expr/variables.h"
#include "state/app_state.h"

namespace grafyx {

namespace {

Variables VariablesOf(const AppState& state) {
  return {.x = state.curX,
          .t = state.curT,
          .k = state.seriesK,
          .params = state.paramValue,
          .n = state.rootN};
}

// Evaluates `text` for the variables `state` holds and leaves the flags there. They are
// cleared first, so an arithmetic error leaves none set.
double EvaluateInState(std::string_view text, AppState& state) {
  state.evalError = false;
  state.evalUndefined = false;
  const Evaluation result = Evaluate(text, VariablesOf(state));
  state.evalError = result.error;
  state.evalUndefined = result.undefined;
  return result.value;
}

}  // namespace

double EvalF(double x, AppState& state) {
  state.curX = x;
  return EvaluateInState(state.funcText, state);
}

double EvalR(double theta, AppState& state) {
  state.curT = theta;
  return EvaluateInState(state.funcText, state);
}

double EvalX(double t, AppState& state) {
  state.curT = t;
  return EvaluateInState(state.xFuncText, state);
}

double EvalY(double t, AppState& state) {
  state.curT = t;
  return EvaluateInState(state.yFuncText, state);
}

double EvalA(std::int32_t k, AppState& state) {
  state.seriesK = k;
  return EvaluateInState(state.termText, state);
}

void ToValue(std::string_view text, double& target, AppState& state) {
  if (text.empty()) return;
  const double value = EvaluateInState(text, state);
  if (!state.evalError && !state.evalUndefined) target = value;
}

}  // namespace grafyx
