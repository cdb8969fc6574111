#pragma once

#include <optional>

namespace grafyx {

// base ^ exponent as the language defines it, in extended precision: a base near 0
// gives 0 (and no value for an exponent that is not positive); a positive base goes
// through exp(e ln b) within the exponential guard; a negative base takes integer
// exponents only, by repeated multiplication. Empty when there is no value.
// Throws ArithmeticError when the repeated product leaves the range.
std::optional<long double> PowerRule(double base, double exponent);

}  // namespace grafyx
