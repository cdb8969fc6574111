// Fuzz target: any bytes as an expression text, compiled once and evaluated both ways
// at several sets of variables. The compiled form, fused where the processor allows and
// not, must give the same bits, the same flags and the same arithmetic error as the text.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "expr/compiled_expression.h"
#include "expr/evaluator.h"
#include "platform/arithmetic_error.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// What one evaluation gave: its result, or the message of the error it ended with.
struct Outcome {
  grafyx::Evaluation result;
  std::string error;
};

template <class Evaluator>
Outcome Run(Evaluator evaluate) {
  Outcome outcome;
  try {
    outcome.result = evaluate();
  } catch (const grafyx::ArithmeticError& e) {
    outcome.error = e.what();
  }
  return outcome;
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x, t, k, a..f, n: zero, the edges of the near-zero band, the ends of the range, points
// where functions have no value (poles, domain edges, guards), large series indices,
// and variables out of range, which end the command where the text reads them.
const std::array<grafyx::Variables, 10> kVariableSets = {{
    {0, 0, 0, {0, 0, 0, 0, 0, 0}, 0},
    {1e-9, -1e-9, 1, {1e-9, -1e-9, 5e-10, -5e-10, 1e-10, -1e-10}, 1e-9},
    {-1e-9, 1e-9, -1, {-1, 1, 2, -2, 0.5, -0.5}, 2},
    {1e308, -1e308, 2147483647, {1e308, -1e308, kMax, -kMax, 1e300, -1e300}, 1e308},
    {-1e308, 1e308, -2147483647 - 1, {3, -3, 1e-308, -4.9e-324, 88, -88}, 0.5},
    {1, -1, 171, {89, -89, 200, 200.5, 1e9, 2e9}, 3},
    {-1, 1, 13, {0.9999999995, -1.0000000005, 1e18, 1e19, 0.5, 1}, -2},
    {2, 6.3, 100000, {1, 2, -3.5, 0, 0, 0}, 4},
    {kInf, 1, 7, {1, 2, 3, 4, 5, 6}, 3},
    {kNaN, -kInf, 7, {kNaN, kInf, -kInf, 1, 2, 3}, kNaN},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const grafyx::CompiledExpression compiled = grafyx::Compile(text);
  Check(compiled.Source() == text);
  for (const grafyx::Variables& variables : kVariableSets) {
    const Outcome byText = Run([&] { return grafyx::Evaluate(text, variables); });
    const Outcome byForm = Run([&] { return grafyx::Evaluate(compiled, variables); });
    const Outcome unfused = Run([&] { return grafyx::EvaluateWithoutFusing(compiled, variables); });
    Check(byText.error == byForm.error);
    Check(byText.error == unfused.error);
    if (!byText.error.empty()) continue;
    Check(byText.result.error == byForm.result.error);
    Check(byText.result.undefined == byForm.result.undefined);
    Check(SameBits(byText.result.value, byForm.result.value));
    Check(SameBits(byText.result.value, unfused.result.value));
    Check(byText.result.undefined == unfused.result.undefined);
    Check(std::isfinite(byForm.result.value));
    if (byForm.result.error || byForm.result.undefined) Check(byForm.result.value == 0);
  }
  return 0;
}
