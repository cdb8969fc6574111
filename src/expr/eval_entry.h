#pragma once

#include <cstdint>
#include <string_view>

namespace grafyx {

struct EvalContext;
struct FunctionTexts;
class CompiledExpression;

// The values of the current mode's functions at one point. Each stores its argument in
// the variable the text reads (curX, curT or seriesK) and leaves the evaluator flags as
// the evaluation left them.
double EvalF(double x, const FunctionTexts& texts, EvalContext& context);  // f(x): funcText at x
double EvalR(double theta, const FunctionTexts& texts,
             EvalContext& context);  // r(t): funcText at t = theta (polar)
double EvalX(double t, const FunctionTexts& texts, EvalContext& context);  // x(t): xFuncText
double EvalY(double t, const FunctionTexts& texts, EvalContext& context);  // y(t): yFuncText
double EvalA(std::int32_t k, const FunctionTexts& texts,
             EvalContext& context);  // a(k): termText, the series term

// The same for a command that evaluates the text at many points (a curve, an integral,
// a series, a slider sweep): the caller compiles the text once and passes its compiled
// form, which gives the same values and flags.
double EvalF(double x, const CompiledExpression& f, EvalContext& context);
double EvalR(double theta, const CompiledExpression& r, EvalContext& context);
double EvalX(double t, const CompiledExpression& x, EvalContext& context);
double EvalY(double t, const CompiledExpression& y, EvalContext& context);
double EvalA(std::int32_t k, const CompiledExpression& a, EvalContext& context);

// The number entry of every dialog: evaluates `text` as an expression and stores the
// value in `target` when it has one. An empty text changes nothing, flags included;
// otherwise the flags stay as the evaluation left them, for the caller to test. A
// decimal comma reads as the point where the system writes one, and is an error
// elsewhere (see WithDecimalPoints).
void ToValue(std::string_view text, double& target, EvalContext& context);

}  // namespace grafyx
