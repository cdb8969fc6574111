#pragma once

#include <optional>

#include "expr/function_name.h"

namespace grafyx {

// Applies a built-in function to its argument in extended precision. `root` is the
// root of NROOT. Empty when the function has no value there.
std::optional<long double> ApplyFunction(FunctionName name, double argument, double root);

}  // namespace grafyx
