#pragma once

#include <optional>

#include "expr/function_name.h"

namespace grafyx {

// Applies a built-in function to its argument in extended precision. `root` is the
// root of NROOT. Empty when the function has no value there. The result is only ever
// kept as a double, so SIN and COS give theirs already rounded to one.
std::optional<long double> ApplyFunction(FunctionName name, double argument, double root);

}  // namespace grafyx
