#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>

#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/world_window.h"

namespace grafyx {

// What the status area beside the graph says after a draw, so that a student is not left
// wondering why the graph is empty or flat. Each is empty when there is nothing to say.

// A draw that found no point with a value: "1/0 has no value between -5 and 5", over the
// range the mode's tracer steps through.
std::string NoValueReason(const FunctionTexts& texts, const WorldWindow& world);

// A draw or a data plot whose every point and stroke lies beyond the axes, so that the
// graph stays empty.
inline constexpr const char* kCurveOutsideReason =
    QT_TRANSLATE_NOOP("grafyx", "The curve lies outside the axes.");
inline constexpr const char* kPointsOutsideReason =
    QT_TRANSLATE_NOOP("grafyx", "The points lie outside the axes.");

// The first parameter a..f that the mode's function reads while its value is 0, which a
// student easily takes for a constant: "e is the parameter e, now 0; for Euler's number
// use exp(x)", or for the others where their values are set.
std::string ZeroParameterReason(const FunctionTexts& texts, const EvalContext& context);

// The parameter letters a..f an expression text reads, in order of first use, lower case.
std::string ParametersRead(std::string_view text);

}  // namespace grafyx
