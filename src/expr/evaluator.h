#pragma once

#include <string_view>

namespace grafyx {

struct AppState;

// Most entries the parser stack holds, the bottom entry included.
inline constexpr int kParseStackSize = 100;

// The value of an expression text for the current x, t, k, a..f and n of `state`.
// Clears `evalError` and `evalUndefined` first; sets `evalError` for a text that is not
// a well-formed expression (or needs a deeper stack, or is too long) and
// `evalUndefined` for one without a value here. Returns 0 when either is set.
// Arithmetic beyond the double range that no guard covers throws ArithmeticError;
// no infinity or NaN is ever returned. Needs no heap memory.
double Evaluate(std::string_view text, AppState& state);

}  // namespace grafyx
