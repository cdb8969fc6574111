#include "expr/stack_value.h"

#include <cmath>

#include "platform/arithmetic_error.h"

namespace grafyx {

double ToStackValue(long double value) {
  if (std::isnan(value)) throw ArithmeticError(kInvalidOpMessage);
  // A value just above the largest double may still round down to it: that is no
  // overflow, so the test is on the rounded value.
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded)) throw ArithmeticError(kOverflowMessage);
  return rounded;
}

}  // namespace grafyx
