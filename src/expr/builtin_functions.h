#pragma once

#include "expr/function_name.h"

namespace grafyx {

// One built-in function applied to its argument, worked in extended precision and
// rounded to the double it is kept as. `root` is the root of NROOT. Where the function
// has no value `undefined` is set and 0 goes on; a result beyond the double range
// throws ArithmeticError.
using FunctionStep = double (*)(double argument, double root, bool& undefined);

FunctionStep StepOf(FunctionName name);

inline double ApplyFunction(FunctionName name, double argument, double root, bool& undefined) {
  return StepOf(name)(argument, root, undefined);
}

}  // namespace grafyx
