#include "expr/eval_entry.h"

#include <optional>
#include <string>

#include "expr/compiled_expression.h"
#include "expr/decimal_comma.h"
#include "expr/evaluator.h"
#include "expr/variables.h"
#include "state/eval_context.h"
#include "state/function_texts.h"

namespace grafyx {

namespace {

Variables VariablesOf(const EvalContext& context) {
  return {.x = context.curX,
          .t = context.curT,
          .k = context.seriesK,
          .params = context.paramValue,
          .n = context.rootN};
}

// Evaluates a text or its compiled form for the variables `context` holds and leaves the
// flags there. They are cleared first, so an arithmetic error leaves none set.
template <class Expression>
double EvaluateIn(const Expression& expression, EvalContext& context) {
  context.evalError = false;
  context.evalUndefined = false;
  const Evaluation result = Evaluate(expression, VariablesOf(context));
  context.evalError = result.error;
  context.evalUndefined = result.undefined;
  return result.value;
}

}  // namespace

double EvalF(double x, const FunctionTexts& texts, EvalContext& context) {
  context.curX = x;
  return EvaluateIn(std::string_view(texts.funcText), context);
}

double EvalR(double theta, const FunctionTexts& texts, EvalContext& context) {
  context.curT = theta;
  return EvaluateIn(std::string_view(texts.funcText), context);
}

double EvalX(double t, const FunctionTexts& texts, EvalContext& context) {
  context.curT = t;
  return EvaluateIn(std::string_view(texts.xFuncText), context);
}

double EvalY(double t, const FunctionTexts& texts, EvalContext& context) {
  context.curT = t;
  return EvaluateIn(std::string_view(texts.yFuncText), context);
}

double EvalA(std::int32_t k, const FunctionTexts& texts, EvalContext& context) {
  context.seriesK = k;
  return EvaluateIn(std::string_view(texts.termText), context);
}

double EvalF(double x, const CompiledExpression& f, EvalContext& context) {
  context.curX = x;
  return EvaluateIn(f, context);
}

double EvalR(double theta, const CompiledExpression& r, EvalContext& context) {
  context.curT = theta;
  return EvaluateIn(r, context);
}

double EvalX(double t, const CompiledExpression& x, EvalContext& context) {
  context.curT = t;
  return EvaluateIn(x, context);
}

double EvalY(double t, const CompiledExpression& y, EvalContext& context) {
  context.curT = t;
  return EvaluateIn(y, context);
}

double EvalA(std::int32_t k, const CompiledExpression& a, EvalContext& context) {
  context.seriesK = k;
  return EvaluateIn(a, context);
}

void ToValue(std::string_view text, double& target, EvalContext& context) {
  if (text.empty()) return;
  const std::optional<std::string> read = WithDecimalPoints(text);
  if (!read) {
    // A decimal comma where the system does not write one: no number we could be sure of.
    context.evalUndefined = false;
    context.evalError = true;
    return;
  }
  const double value = EvaluateIn(std::string_view(*read), context);
  if (!context.evalError && !context.evalUndefined) target = value;
}

}  // namespace grafyx
