#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "expr/evaluator.h"

namespace grafyx {

struct EvalContext;
struct FunctionTexts;
class CompiledExpression;

// The values of the current mode's functions at one point. The point stands for the
// variable the text reads (x, t or k); the other letters take their values in
// `variables`, which no evaluation changes. The outcome carries the value or its flags.
Evaluation EvalF(double x, const FunctionTexts& texts,
                 const EvalContext& variables);  // f(x): funcText at x
Evaluation EvalR(double theta, const FunctionTexts& texts,
                 const EvalContext& variables);  // r(t): funcText at t = theta (polar)
Evaluation EvalX(double t, const FunctionTexts& texts,
                 const EvalContext& variables);  // x(t): xFuncText
Evaluation EvalY(double t, const FunctionTexts& texts,
                 const EvalContext& variables);  // y(t): yFuncText
Evaluation EvalA(std::int32_t k, const FunctionTexts& texts,
                 const EvalContext& variables);  // a(k): termText, the series term

// The same for a command that evaluates the text at many points (a curve, an integral,
// a series, a slider sweep): the caller compiles the text once and passes its compiled
// form, which gives the same outcome.
Evaluation EvalF(double x, const CompiledExpression& f, const EvalContext& variables);
Evaluation EvalR(double theta, const CompiledExpression& r, const EvalContext& variables);
Evaluation EvalX(double t, const CompiledExpression& x, const EvalContext& variables);
Evaluation EvalY(double t, const CompiledExpression& y, const EvalContext& variables);
Evaluation EvalA(std::int32_t k, const CompiledExpression& a, const EvalContext& variables);

// The number entry of every dialog: `text` evaluated as an expression at the current
// variables. Nothing for an empty text, which leaves what the field stood for. A
// decimal comma reads as the point where the system writes one, and is an error
// elsewhere (see WithDecimalPoints).
std::optional<Evaluation> ToValue(std::string_view text, const EvalContext& variables);

}  // namespace grafyx
