#pragma once

#include <string>
#include <vector>

#include "state/app_state.h"

namespace grafyx {

// The column heading over the iterations listing.
inline constexpr const char* kNewtonHeading = "        n             X(n)              F(X(n))";

// Most rows the listing holds: the start and at most 1499 iterations.
inline constexpr int kNewtonRowLimit = 1500;

// Runs the Newton-Raphson iteration on f from x, with the derivative replaced by a
// forward difference quotient, and leaves the last iterate in x. Returns the lines of
// the listing: one row per iterate, then two empty lines and either the zero found or
// the two failure lines. A zero is only reported where f has a value; an iterate where
// f is undefined counts as 0 on the way. Arithmetic beyond the double range throws
// ArithmeticError.
std::vector<std::string> NewtonRaphson(double& x, AppState& s);

// One row: "%8d %15.8f %15.8f" of n, X(n) and F(X(n)), with the system's decimal
// separator.
std::string NewtonRow(int n, double x, double fx);

}  // namespace grafyx
