#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>

#include "expr/compiled_expression.h"
#include "expr/evaluator.h"

namespace grafyx {

// Evaluates `text` as given and through its compiled form, fused where the processor
// allows and not; they must agree in every bit (the sign of zero included) and in both
// flags. Gives the text's evaluation.
inline Evaluation EvaluateBothWays(std::string_view text, const Variables& variables) {
  const Evaluation byText = Evaluate(text, variables);
  const Evaluation compiled = Evaluate(Compile(text), variables);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(byText.value),
            std::bit_cast<std::uint64_t>(compiled.value))
      << '"' << text << "\" at x = " << variables.x << ": " << byText.value << " as text, "
      << compiled.value << " compiled";
  EXPECT_EQ(byText.error, compiled.error) << text;
  EXPECT_EQ(byText.undefined, compiled.undefined) << text;
  const Evaluation unfused = EvaluateWithoutFusing(Compile(text), variables);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(byText.value), std::bit_cast<std::uint64_t>(unfused.value))
      << '"' << text << "\" at x = " << variables.x << " without fusing";
  EXPECT_EQ(byText.error, unfused.error) << text;
  EXPECT_EQ(byText.undefined, unfused.undefined) << text;
  return byText;
}

}  // namespace grafyx
