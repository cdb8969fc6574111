#pragma once

#include <optional>

namespace grafyx {

// base ^ exponent as the language defines it, in extended precision, rounded to the
// double it is kept as: a base near 0 gives 0 (and no value for an exponent that is not
// positive); a positive base goes through exp(e ln b) within the exponential guard; a
// negative base takes integer exponents only, by repeated multiplication. Where there
// is no value `undefined` is set and 0 goes on. Throws ArithmeticError when the
// repeated product leaves the range.
double PowerRule(double base, double exponent, bool& undefined);

// Whole exponents up to this size, x^2 and x^3 among them, take a quicker way.
inline constexpr double kQuickExponentLimit = 64;

// The exponent as an int when it is a whole number within kQuickExponentLimit.
std::optional<int> SmallWholeExponent(double exponent);

// PowerRule(base, exponent) for an exponent SmallWholeExponent accepts, as the
// compiled form calls it for a constant exponent.
double WholePowerRule(double base, int exponent, bool& undefined);

}  // namespace grafyx
