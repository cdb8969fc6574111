#include "numeric/newton_raphson.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cmath>
#include <optional>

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

// Where f has no value the iteration counts it as 0, but the listing says so.
constexpr const char* kUndefinedValue = QT_TRANSLATE_NOOP("grafyx", "undefined");
constexpr const char* kUndefinedAt =
    QT_TRANSLATE_NOOP("grafyx", "The function is undefined at X =");

std::string Translated(const char* text) {
  return QCoreApplication::translate("grafyx", text).toStdString();
}

// f's value for the listing: nullopt where it has none.
std::optional<double> Listed(const Evaluation& fx) {
  if (fx.undefined) return std::nullopt;
  return fx.value;
}

// f at x. The x of the state follows the points evaluated, so that a number typed as x
// afterwards reads the last of them.
Evaluation At(double x, const CompiledExpression& f, EvalContext& context) {
  context.curX = x;
  return EvalF(x, f, context);
}

std::string IterationCount(int iterations) {
  return "  " + std::to_string(iterations) + (iterations == 1 ? " iteration." : " iterations.");
}

// The rows of the iteration, each listed as its iterate is found, and then the
// conclusion.
void Iterate(double& x, const FunctionTexts& texts, EvalContext& context,
             std::vector<std::string>& lines) {
  const CompiledExpression f = Compile(texts.funcText);
  lines.push_back(NewtonRow(1, x, Listed(At(x, f, context))));

  int row = 2;
  int iterations = 0;
  bool flat = false;
  bool defined = false;    // f has a value at the newest iterate
  bool undefined = false;  // f has none there (a syntax error is neither)
  long double step = 0;
  do {
    const double y0 = At(x, f, context).value;
    const double y1 =
        At(static_cast<double>(kDifferenceStep + static_cast<long double>(x)), f, context).value;
    const long double rise = static_cast<long double>(y1) - y0;
    double next = x;
    if (rise == 0) {
      flat = true;
    } else {
      next = ToStackValue(x - kDifferenceStep * static_cast<long double>(y0) / rise);
    }
    const Evaluation fNext = At(next, f, context);
    defined = fNext.HasValue();
    undefined = fNext.undefined;
    lines.push_back(NewtonRow(row++, next, Listed(fNext)));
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
    if (undefined) lines.push_back("  " + Translated(kUndefinedAt) + " " + Value(x));
  }
}

}  // namespace

std::string NewtonRow(int n, double x, std::optional<double> fx) {
  return RightAligned(std::to_string(n), 8) + " " + Value(x) + " " +
         (fx ? Value(*fx) : RightAligned(Translated(kUndefinedValue), 15));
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
