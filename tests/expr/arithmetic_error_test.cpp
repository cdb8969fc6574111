/*
 * Checks how the evaluator handles results beyond the double range. Each overflowing expression
 * must throw ArithmeticError with the expected message, whether it is evaluated from text or from
 * its compiled form. The evaluation that follows must succeed, so no error state carries over.
 * Results too small for a double instead come out as a plain zero with no error or undefined flag.
 */
#include "platform/arithmetic_error.h"

#include <gtest/gtest.h>

#include <string>

#include "evaluate_both_ways.h"
#include "expr/compiled_expression.h"
#include "expr/evaluator.h"

namespace grafyx {
namespace {

struct Overflowing {
  const char* text;
  const char* message;
  // The value given to the variable n; the default of 1 serves every case except nroot.
  double root = 1;
};

class EvaluateOutOfRange : public ::testing::TestWithParam<Overflowing> {};

// Beyond the double range and outside every guard: the command must end with the error
// box, never with an infinity in the graph.
TEST_P(EvaluateOutOfRange, ThrowsTheArithmeticError) {
  const Overflowing& c = GetParam();
  // x = 3 makes the follow-up x+1 come out as exactly 4.
  Variables variables{.x = 3, .n = c.root};
  try {
    const Evaluation result = Evaluate(c.text, variables);
    // Reaching this line means nothing was thrown, so the case fails and shows the value that came
    // out.
    ADD_FAILURE() << c.text << " gave " << result.value;
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), c.message) << c.text;
  }
  // The compiled form throws the same.
  const CompiledExpression compiled = Compile(c.text);
  try {
    const Evaluation result = Evaluate(compiled, variables);
    ADD_FAILURE() << c.text << " compiled gave " << result.value;
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), c.message) << c.text << " compiled";
  }
  // The next evaluation starts clean.
  const Evaluation next = Evaluate("x+1", variables);
  // A correct 4 with neither flag set shows that the thrown error left nothing behind for the next
  // evaluation.
  EXPECT_EQ(next.value, 4);
  EXPECT_FALSE(next.error || next.undefined);
}

// fac(171) is the first factorial past the double range, since 170! is about 7.3e306. The negative
// powers of -0.1 expect the overflow message at -400 but the zero-divide message at -5000, as
// (-0.5)^(-1E300) also does.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluateOutOfRange,
                         ::testing::Values(Overflowing{"1E400", kOverflowMessage},
                                           Overflowing{"1E308+1E308", kOverflowMessage},
                                           Overflowing{"-1E308-1E308", kOverflowMessage},
                                           Overflowing{"1E200*1E200", kOverflowMessage},
                                           Overflowing{"1E300/1E-300", kOverflowMessage},
                                           Overflowing{"fac(171)", kOverflowMessage},
                                           Overflowing{"fac(200)", kOverflowMessage},
                                           Overflowing{"(-10)^400", kOverflowMessage},
                                           Overflowing{"(-10)^5000", kOverflowMessage},
                                           Overflowing{"(-2)^1E300", kOverflowMessage},
                                           Overflowing{"(-0.1)^(-400)", kOverflowMessage},
                                           Overflowing{"(-0.1)^(-5000)", kZeroDivideMessage},
                                           Overflowing{"(-0.5)^(-1E300)", kZeroDivideMessage},
                                           Overflowing{"nroot(1E10)", kOverflowMessage, 0.001}));

TEST(EvaluateInRange, TinyResultsBecomeZeroSilently) {
  // Each text lands below the smallest double; for example 1E-200*1E-200 is 1E-400. Each must give
  // 0 with neither flag set.
  for (const char* text : {"1E-200*1E-200", "(-0.1)^5000", "(-0.5)^1E300", "1E-400"}) {
    const Evaluation result = EvaluateBothWays(text, {});
    EXPECT_EQ(result.value, 0) << text;
    EXPECT_FALSE(result.error || result.undefined) << text;
  }
  // 1.5e308 is still below the largest double (about 1.8e308), so a large but finite product
  // passes unchanged.
  EXPECT_EQ(EvaluateBothWays("1E308*1.5", {}).value, 1.5e308);
}

}  // namespace
}  // namespace grafyx
