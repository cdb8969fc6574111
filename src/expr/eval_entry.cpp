#include "expr/eval_entry.h"

#include "expr/compiled_expression.h"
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

// Evaluates a text or its compiled form for the variables `state` holds and leaves the
// flags there. They are cleared first, so an arithmetic error leaves none set.
template <class Expression>
double EvaluateInState(const Expression& expression, AppState& state) {
  state.evalError = false;
  state.evalUndefined = false;
  const Evaluation result = Evaluate(expression, VariablesOf(state));
  state.evalError = result.error;
  state.evalUndefined = result.undefined;
  return result.value;
}

}  // namespace

double EvalF(double x, AppState& state) {
  state.curX = x;
  return EvaluateInState(std::string_view(state.funcText), state);
}

double EvalR(double theta, AppState& state) {
  state.curT = theta;
  return EvaluateInState(std::string_view(state.funcText), state);
}

double EvalX(double t, AppState& state) {
  state.curT = t;
  return EvaluateInState(std::string_view(state.xFuncText), state);
}

double EvalY(double t, AppState& state) {
  state.curT = t;
  return EvaluateInState(std::string_view(state.yFuncText), state);
}

double EvalA(std::int32_t k, AppState& state) {
  state.seriesK = k;
  return EvaluateInState(std::string_view(state.termText), state);
}

double EvalF(double x, const CompiledExpression& f, AppState& state) {
  state.curX = x;
  return EvaluateInState(f, state);
}

double EvalR(double theta, const CompiledExpression& r, AppState& state) {
  state.curT = theta;
  return EvaluateInState(r, state);
}

double EvalX(double t, const CompiledExpression& x, AppState& state) {
  state.curT = t;
  return EvaluateInState(x, state);
}

double EvalY(double t, const CompiledExpression& y, AppState& state) {
  state.curT = t;
  return EvaluateInState(y, state);
}

double EvalA(std::int32_t k, const CompiledExpression& a, AppState& state) {
  state.seriesK = k;
  return EvaluateInState(a, state);
}

void ToValue(std::string_view text, double& target, AppState& state) {
  if (text.empty()) return;
  const double value = EvaluateInState(text, state);
  if (!state.evalError && !state.evalUndefined) target = value;
}

}  // namespace grafyx
