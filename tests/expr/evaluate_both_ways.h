#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>

#include "expr/compiled_expression.h"
#include "expr/evaluator.h"

namespace grafyx {

// Evaluates `text` as given and through its compiled form; the two must agree in every
// bit (the sign of zero included) and in both flags. Gives the text's evaluation.
inline Evaluation EvaluateBothWays(std::string_view text, const Variables& variables) {
  const Evaluation byText = Evaluate(text, variables);
  const Evaluation compiled = Evaluate(Compile(text), variables);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(byText.value),
            std::bit_cast<std::uint64_t>(compiled.value))
      << '"' << text << "\" at x = " << variables.x << ": " << byText.value << " as text, "
      << compiled.value << " compiled";
  EXPECT_EQ(byText.error, compiled.error) << text;
  EXPECT_EQ(byText.undefined, compiled.undefined) << text;
  return byText;
}

}  // namespace grafyx
