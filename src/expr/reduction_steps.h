#pragma once

#include <cmath>

#include "expr/stack_value.h"
#include "platform/arithmetic_error.h"

namespace grafyx {

// The arithmetic of the reductions, shared by the text evaluator and the compiled form
// so that both give the same bits. Each works in extended precision and rounds its
// result to the double it is kept as; a result beyond the double range throws
// ArithmeticError, as ToStackValue does.

// Every value in the stack is a finite double, and the sum, difference, product or
// quotient (by a divisor that is not 0) of two of them is finite and no NaN in
// extended precision: only the rounding to double can leave the range.
inline double RoundedArithmetic(long double value) {
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded)) [[unlikely]] {
    throw ArithmeticError(kOverflowMessage);
  }
  return rounded;
}

inline double SumStep(double left, double right) {
  return RoundedArithmetic(static_cast<long double>(left) + right);
}

inline double DifferenceStep(double left, double right) {
  return RoundedArithmetic(static_cast<long double>(left) - right);
}

inline double ProductStep(double left, double right) {
  return RoundedArithmetic(static_cast<long double>(left) * right);
}

inline double NegationStep(double operand) {
  return -operand;
}

// A zero divisor leaves the text without a value: `undefined` is set and 0 goes on.
inline double QuotientStep(double left, double right, bool& undefined) {
  if (right == 0) {
    undefined = true;
    return 0;
  }
  return RoundedArithmetic(static_cast<long double>(left) / right);
}

// The value of a variable as it goes into the stack: a NaN or an infinity there ends
// the command like any other result out of range (as ToStackValue, without the
// detour through extended precision).
inline double VariableStep(double value) {
  if (!std::isfinite(value)) [[unlikely]] {
    throw ArithmeticError(std::isnan(value) ? kInvalidOpMessage : kOverflowMessage);
  }
  return value;
}

}  // namespace grafyx
