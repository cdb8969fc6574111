// Fuzz target: any bytes as an expression text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "expr/evaluator.h"
#include "expr/normalise.h"
#include "platform/arithmetic_error.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void EvaluateAt(std::string_view text, double x, double root) {
  const grafyx::Variables variables{
      .x = x, .t = -x, .k = 7, .params = {1, 2, -3.5, 0, 0, 0}, .n = root};
  try {
    const grafyx::Evaluation result = grafyx::Evaluate(text, variables);
    Check(std::isfinite(result.value));
    if (result.error || result.undefined) Check(result.value == 0);
  } catch (const grafyx::ArithmeticError&) {
    // The command would end with the error box: an expected outcome.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const grafyx::NormalisedText normalised = grafyx::NormaliseExpression(text);
  Check(normalised.View().size() <= grafyx::kMaxNormalisedLength);
  // Only a rewrite grows the text, so a short text can never be cut.
  if (size * 6 <= grafyx::kMaxNormalisedLength) Check(!normalised.Truncated());

  EvaluateAt(text, 2, 3);
  EvaluateAt(text, -0.5, 2);
  EvaluateAt(text, 0, 0.5);
  return 0;
}
