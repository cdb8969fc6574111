#include "numeric/newton_raphson.h"

#include <cmath>

#include "expr/compiled_expression.h"
#include "expr/eval_entry.h"
#include "expr/stack_value.h"
#include "platform/arithmetic_error.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr double kDifferenceStep = 0.0001;
constexpr long double kTolerance = 1e-9L;

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Value(double v) {
  return FormatLocal("%15.8f", v);
}

std::string IterationCount(int iterations) {
  return "  " + std::to_string(iterations) + (iterations == 1 ? " iteration." : " iterations.");
}

// The rows of the iteration, each listed as its iterate is found, and then the
// conclusion.
void Iterate(double& x, const FunctionTexts& texts, EvalContext& context,
             std::vector<std::string>& lines) {
  const CompiledExpression f = Compile(texts.funcText);
  lines.push_back(NewtonRow(1, x, EvalF(x, f, context)));

  int row = 2;
  int iterations = 0;
  bool flat = false;
  bool defined = false;  // f has a value at the newest iterate
  long double step = 0;
  do {
    const double y0 = EvalF(x, f, context);
    const double y1 =
        EvalF(static_cast<double>(kDifferenceStep + static_cast<long double>(x)), f, context);
    const long double rise = static_cast<long double>(y1) - y0;
    double next = x;
    if (rise == 0) {
      flat = true;
    } else {
      next = ToStackValue(x - kDifferenceStep * static_cast<long double>(y0) / rise);
    }
    const double fNext = EvalF(next, f, context);
    defined = !context.evalUndefined && !context.evalError;
    lines.push_back(NewtonRow(row++, next, fNext));
    step = static_cast<long double>(x) - next;
    x = next;
    ++iterations;
  } while (!(std::fabs(step) < kTolerance) && row <= kNewtonRowLimit);

  lines.emplace_back();
  lines.emplace_back();
  if (std::fabs(step) < kTolerance && !flat && defined) {
    lines.push_back("    A zero is at X =  " + Value(x));
  } else {
    lines.emplace_back("  A zero couldn't be found after");
    lines.push_back(IterationCount(iterations));
  }
}

}  // namespace

std::string NewtonRow(int n, double x, double fx) {
  return RightAligned(std::to_string(n), 8) + " " + Value(x) + " " + Value(fx);
}

NewtonListing NewtonRaphson(double& x, const FunctionTexts& texts, EvalContext& context) {
  NewtonListing listing;
  try {
    Iterate(x, texts, context, listing.lines);
  } catch (const ArithmeticError& error) {
    listing.error = error.what();
  }
  return listing;
}

}  // namespace grafyx
