#pragma once

#include <cstdint>
#include <string_view>

namespace grafyx {

struct AppState;
class CompiledExpression;

// The values of the current mode's functions at one point. Each stores its argument in
// the variable the text reads (curX, curT or seriesK) and leaves the evaluator flags as
// the evaluation left them.
double EvalF(double x, AppState& state);        // f(x): funcText at x
double EvalR(double theta, AppState& state);    // r(t): funcText at t = theta (polar)
double EvalX(double t, AppState& state);        // x(t): xFuncText
double EvalY(double t, AppState& state);        // y(t): yFuncText
double EvalA(std::int32_t k, AppState& state);  // a(k): termText, the series term

// The same for a command that evaluates the text at many points (a curve, an integral,
// a series, a slider sweep): the caller compiles the text once and passes its compiled
// form, which gives the same values and flags.
double EvalF(double x, const CompiledExpression& f, AppState& state);
double EvalR(double theta, const CompiledExpression& r, AppState& state);
double EvalX(double t, const CompiledExpression& x, AppState& state);
double EvalY(double t, const CompiledExpression& y, AppState& state);
double EvalA(std::int32_t k, const CompiledExpression& a, AppState& state);

// The number entry of every dialog: evaluates `text` as an expression and stores the
// value in `target` when it has one. An empty text changes nothing, flags included;
// otherwise the flags stay as the evaluation left them, for the caller to test.
void ToValue(std::string_view text, double& target, AppState& state);

}  // namespace grafyx
