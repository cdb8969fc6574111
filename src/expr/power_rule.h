#pragma once

namespace grafyx {

// base ^ exponent as the language defines it, in extended precision, rounded to the
// double it is kept as: a base near 0 gives 0 (and no value for an exponent that is not
// positive); a positive base goes through exp(e ln b) within the exponential guard; a
// negative base takes integer exponents only, by repeated multiplication. Where there
// is no value `undefined` is set and 0 goes on. Throws ArithmeticError when the
// repeated product leaves the range. Small whole exponents take WholePowerRule
// (whole_power.h).
double PowerRule(double base, double exponent, bool& undefined);

}  // namespace grafyx
