#include "expr/normalise.h"

#include <gtest/gtest.h>

#include <string>

namespace grafyx {
namespace {

struct Rewrite {
  const char* typed;
  const char* normalised;
};

class NormaliseRewrite : public ::testing::TestWithParam<Rewrite> {};

TEST_P(NormaliseRewrite, GivesTheExpectedText) {
  const NormalisedText out = NormaliseExpression(GetParam().typed);
  EXPECT_EQ(out.View(), GetParam().normalised);
  EXPECT_FALSE(out.Truncated());
}

INSTANTIATE_TEST_SUITE_P(
    Rewrites, NormaliseRewrite,
    ::testing::Values(
        // Case folding only touches a..z.
        Rewrite{"exp(1)", "EXP(1)"}, Rewrite{"Sin(X)+3", "SIN(X)+3"},
        Rewrite{"\tx\xE9\xff", "\tX\xE9\xff"},
        // A leading minus always becomes a product with (-1).
        Rewrite{"-x^2", "(-1)*X^2"}, Rewrite{"-3", "(-1)*3"}, Rewrite{"-", "(-1)*"},
        Rewrite{"-x-a", "(-1)*X+(-1)*A"}, Rewrite{"--x", "(-1)*+(-1)*X"},
        // A minus before a name, function or parenthesis negates it.
        Rewrite{"2*x-a", "2*X+(-1)*A"}, Rewrite{"a*(-x)", "A*((-1)*X)"},
        Rewrite{"1+(-x^2)", "1+((-1)*X^2)"}, Rewrite{"a*x-b+(-x^2)", "A*X+(-1)*B+((-1)*X^2)"},
        Rewrite{"sin(x)-cos(x)", "SIN(X)+(-1)*COS(X)"}, Rewrite{"( -x)", "( +(-1)*X)"},
        Rewrite{"2*-x", "2*+(-1)*X"}, Rewrite{"x^-a", "X^+(-1)*A"},
        // An opening parenthesis first: its minus negates like anywhere else.
        Rewrite{"(-x^2)", "((-1)*X^2)"},
        // Minus signs left alone: before a digit or point, second character, last one.
        Rewrite{"x-3", "X-3"}, Rewrite{"2^-3", "2^-3"}, Rewrite{"x-.5", "X-.5"},
        Rewrite{"x-a", "X-A"}, Rewrite{"(-2^2)", "(-2^2)"}, Rewrite{"x-", "X-"}, Rewrite{"", ""}));

TEST(NormaliseCut, KeepsAtMost250Characters) {
  const std::string fits(250, 'x');
  EXPECT_EQ(NormaliseExpression(fits).View(), std::string(250, 'X'));
  EXPECT_FALSE(NormaliseExpression(fits).Truncated());

  const std::string over(251, 'x');
  const NormalisedText cut = NormaliseExpression(over);
  EXPECT_EQ(cut.View(), std::string(250, 'X'));
  EXPECT_TRUE(cut.Truncated());
}

TEST(NormaliseCut, CountsTheGrowthOfTheRewrite) {
  // 248 typed characters grow to 253 with one rewrite, and lose the last three.
  const std::string typed = std::string(244, '1') + "+x-a";
  const std::string full = std::string(244, '1') + "+X+(-1)*A";
  const NormalisedText cut = NormaliseExpression(typed);
  EXPECT_EQ(cut.View(), full.substr(0, 250));
  EXPECT_TRUE(cut.Truncated());
}

TEST(NormaliseCut, HugeTextCostsOnlyItsPrefix) {
  const std::string parens(10 * 1024 * 1024, '(');
  const NormalisedText cut = NormaliseExpression(parens);
  EXPECT_EQ(cut.View(), std::string(250, '('));
  EXPECT_TRUE(cut.Truncated());
}

TEST(NormaliseBytes, KeepsNulAndHighBytes) {
  const std::string typed("a\0-b\x80", 5);
  EXPECT_EQ(NormaliseExpression(typed).View(), std::string("A\0+(-1)*B\x80", 10));
}

}  // namespace
}  // namespace grafyx
