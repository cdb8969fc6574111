#pragma once

#include <cmath>

#include "platform/arithmetic_error.h"

namespace grafyx {

// Rounds a result of extended-precision work to the double it is kept as. A result
// beyond the double range ends the command in progress: it throws ArithmeticError
// (overflow, or invalid operation for a value that is not a number), so no infinity or
// NaN is ever kept. Results too small for a double become 0 or lose precision.
inline double ToStackValue(long double value) {
  if (std::isnan(value)) throw ArithmeticError(kInvalidOpMessage);
  // A value just above the largest double may still round down to it: that is no
  // overflow, so the test is on the rounded value.
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded)) throw ArithmeticError(kOverflowMessage);
  return rounded;
}

}  // namespace grafyx
