/*
 * Connects each mode's functions and the dialogs' number fields to the evaluator. Every entry
 * copies the context's current values into a Variables value and replaces only the letter its text
 * is read at. It then evaluates either the stored text or its compiled form, so the context itself
 * is never changed. ToValue first reads decimal commas and handles the empty field.
 */
#include "expr/eval_entry.h"

#include <optional>
#include <string>

#include "expr/compiled_expression.h"
#include "expr/decimal_comma.h"
#include "expr/variables.h"
#include "state/eval_context.h"
#include "state/function_texts.h"

namespace grafyx {

namespace {

// Field by field: curX becomes x, curT becomes t, seriesK becomes k, paramValue becomes params and
// rootN becomes n.
Variables VariablesOf(const EvalContext& context) {
  return {.x = context.curX,
          .t = context.curT,
          .k = context.seriesK,
          .params = context.paramValue,
          .n = context.rootN};
}

Variables AtX(double x, const EvalContext& context) {
  // The other letters keep the context's values. For example, a(k) can still read the current x
  // and parameters.
  Variables variables = VariablesOf(context);
  variables.x = x;
  return variables;
}

Variables AtT(double t, const EvalContext& context) {
  Variables variables = VariablesOf(context);
  variables.t = t;
  return variables;
}

Variables AtK(std::int32_t k, const EvalContext& context) {
  Variables variables = VariablesOf(context);
  variables.k = k;
  return variables;
}

}  // namespace

Evaluation EvalF(double x, const FunctionTexts& texts, const EvalContext& variables) {
  return Evaluate(std::string_view(texts.funcText), AtX(x, variables));
}

// Polar texts read t, so the angle theta is passed as t.
Evaluation EvalR(double theta, const FunctionTexts& texts, const EvalContext& variables) {
  return Evaluate(std::string_view(texts.funcText), AtT(theta, variables));
}

Evaluation EvalX(double t, const FunctionTexts& texts, const EvalContext& variables) {
  return Evaluate(std::string_view(texts.xFuncText), AtT(t, variables));
}

Evaluation EvalY(double t, const FunctionTexts& texts, const EvalContext& variables) {
  return Evaluate(std::string_view(texts.yFuncText), AtT(t, variables));
}

Evaluation EvalA(std::int32_t k, const FunctionTexts& texts, const EvalContext& variables) {
  return Evaluate(std::string_view(texts.termText), AtK(k, variables));
}

Evaluation EvalF(double x, const CompiledExpression& f, const EvalContext& variables) {
  return Evaluate(f, AtX(x, variables));
}

Evaluation EvalR(double theta, const CompiledExpression& r, const EvalContext& variables) {
  return Evaluate(r, AtT(theta, variables));
}

Evaluation EvalX(double t, const CompiledExpression& x, const EvalContext& variables) {
  return Evaluate(x, AtT(t, variables));
}

Evaluation EvalY(double t, const CompiledExpression& y, const EvalContext& variables) {
  return Evaluate(y, AtT(t, variables));
}

Evaluation EvalA(std::int32_t k, const CompiledExpression& a, const EvalContext& variables) {
  return Evaluate(a, AtK(k, variables));
}

std::optional<Evaluation> ToValue(std::string_view text, const EvalContext& variables) {
  // An empty field returns before the system's number settings are ever read.
  if (text.empty()) return std::nullopt;
  const std::optional<std::string> read = WithDecimalPoints(text);
  // A decimal comma where the system does not write one: no number we could be sure of.
  if (!read) return Evaluation{.error = true};
  // Evaluated at the context's current variables, with no letter replaced.
  return Evaluate(std::string_view(*read), VariablesOf(variables));
}

}  // namespace grafyx
