#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/eval_context.h"
#include "state/function_texts.h"

namespace grafyx {

// The column heading over the iterations listing.
inline constexpr const char* kNewtonHeading = "        n             X(n)              F(X(n))";

// Most rows the listing holds: the start and at most 1499 iterations.
inline constexpr int kNewtonRowLimit = 1500;

// What one run of the iteration gives the listing window.
struct NewtonListing {
  std::vector<std::string> lines;
  // The arithmetic error that ended the run part-way ("Floating point overflow"), for
  // the command to report; empty when the run came to its conclusion.
  std::string error;
};

// Runs the Newton-Raphson iteration on f from x, with the derivative replaced by a
// forward difference quotient, and leaves the last iterate in x (and the last point it
// evaluated f at in the context's x, for a number typed afterwards). The listing holds one
// row per iterate, then two empty lines and either the zero found or the two failure
// lines. A zero is only reported where f has a value; an iterate where f is undefined
// counts as 0 on the way, its row says "undefined", and when the last one is such an
// iterate a line after the failure lines says so. Arithmetic beyond the double range
// ends the run: the rows before it stay, with no conclusion, and `error` names the fault.
NewtonListing NewtonRaphson(double& x, const FunctionTexts& texts, EvalContext& context);

// One row: "%8d %15.8f %15.8f" of n, X(n) and F(X(n)), with the system's decimal
// separator; an F(X(n)) of nullopt, where f is undefined, is the word "undefined".
std::string NewtonRow(int n, double x, std::optional<double> fx);

}  // namespace grafyx
