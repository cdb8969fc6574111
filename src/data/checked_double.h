#pragma once

#include <cfloat>
#include <cmath>

#include "platform/arithmetic_error.h"

namespace grafyx {

// A result worked in extended precision, stored as a double. One beyond the double
// range is the overflow error that abandons the command, never an infinity.
inline double CheckedDouble(long double value) {
  if (!(std::fabs(value) <= static_cast<long double>(DBL_MAX))) {
    throw ArithmeticError(kOverflowMessage);
  }
  return static_cast<double>(value);
}

}  // namespace grafyx
