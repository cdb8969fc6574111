#pragma once

namespace grafyx {

// Rounds a result of extended-precision work to the double it is kept as. A result
// beyond the double range ends the command in progress: it throws ArithmeticError
// (overflow, or invalid operation for a value that is not a number), so no infinity or
// NaN is ever kept. Results too small for a double become 0 or lose precision.
double ToStackValue(long double value);

}  // namespace grafyx
