#include "expr/compiled_expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "evaluate_both_ways.h"
#include "expr/evaluator.h"
#include "platform/arithmetic_error.h"

namespace grafyx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The message an evaluation ends with, or "" when it gives a result.
template <class Evaluator>
std::string ErrorOf(Evaluator evaluate) {
  try {
    evaluate();
  } catch (const ArithmeticError& e) {
    return e.what();
  }
  return "";
}

struct OrderCase {
  const char* text;
  Variables variables;
  const char* message;  // the first error, "" for none
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c) {
  return os << '"' << c.text << '"';
}

class CompiledFormErrors : public ::testing::TestWithParam<OrderCase> {};

// The compiled form reads constants and variables in the steps that take them. A
// variable out of range and an arithmetic error must still end the command in the order
// the text meets them: the first one met gives the message.
TEST_P(CompiledFormErrors, ComeInTheOrderOfTheText) {
  const OrderCase& c = GetParam();
  const CompiledExpression compiled = Compile(c.text);
  EXPECT_EQ(ErrorOf([&] { Evaluate(c.text, c.variables); }), c.message) << "as text";
  EXPECT_EQ(ErrorOf([&] { Evaluate(compiled, c.variables); }), c.message) << "compiled";
  EXPECT_EQ(ErrorOf([&] { EvaluateWithoutFusing(compiled, c.variables); }), c.message)
      << "compiled, without fusing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompiledFormErrors,
    ::testing::Values(
        // x is read before the product overflows, or after it.
        OrderCase{"x+1E200*1E200", {.x = kNaN}, kInvalidOpMessage},
        OrderCase{"1E200*1E200+x", {.x = kNaN}, kOverflowMessage},
        OrderCase{"x*(1E200*1E200)", {.x = kNaN}, kInvalidOpMessage},
        OrderCase{"x-(a*1E200)", {.x = kInf, .params = {1E200}}, kOverflowMessage},
        OrderCase{"a*x", {.x = kNaN, .params = {kInf}}, kOverflowMessage},
        OrderCase{"x*a", {.x = kNaN, .params = {kInf}}, kInvalidOpMessage},
        OrderCase{"x^a", {.x = kInf, .params = {kNaN}}, kOverflowMessage},
        // A variable times a variable's power reads the factor, then the base.
        OrderCase{"a*x^3", {.x = kNaN, .params = {kInf}}, kOverflowMessage},
        OrderCase{"a*x^3", {.x = 1e200, .params = {kNaN}}, kInvalidOpMessage},
        OrderCase{"a*x^3", {.x = -1e200, .params = {1}}, kOverflowMessage},
        // A letter read just before a syntax error or a literal out of range.
        OrderCase{"nrox)", {.n = kNaN}, kInvalidOpMessage},
        OrderCase{"x x", {.x = kNaN}, kInvalidOpMessage},
        OrderCase{"a+x x", {.x = kNaN}, kInvalidOpMessage},
        OrderCase{"x+1E400", {.x = kNaN}, kInvalidOpMessage},
        OrderCase{"sin(x)+a*(2+1E400)", {.params = {kNaN}}, kInvalidOpMessage},
        // Steps before a syntax error run; none after it.
        OrderCase{"1E200*1E200 x", {}, kOverflowMessage}, OrderCase{"x x 1E400", {}, ""},
        OrderCase{"x 1E400", {}, kOverflowMessage}, OrderCase{"fac(171) )", {}, kOverflowMessage},
        OrderCase{"fac(x) )", {.x = 171}, kOverflowMessage},
        // Constant steps that throw are not worked out in advance.
        OrderCase{"x*0+fac(171)", {}, kOverflowMessage},
        OrderCase{"(-10)^400+x", {.x = kNaN}, kOverflowMessage},
        OrderCase{"x+(-10)^400", {.x = kNaN}, kInvalidOpMessage}));

// Constant parts are worked out while compiling, signs move onto constants and
// variables are read inside the steps: none of it may change a bit of any result,
// the sign of zero included.
TEST(CompiledForm, GivesTheTextsBitsAcrossTheRange) {
  const std::vector<std::string> texts = {"a*x^3+b*x",
                                          "sin(x)*exp(-x^2/4)",
                                          "sqrt(abs(x))+ln(x^2+1)",
                                          "1/(x-1)+cos(3*x)^2",
                                          "-x^2+3*x-2",
                                          "2^3^2*x",
                                          "(-8)^(1/3)+x",
                                          "-x/4",
                                          "-(x*0)",
                                          "-(0*x)",
                                          "-(-x)",
                                          "(-1)*(-1)*x",
                                          "x/-4",
                                          "-(x/3)",
                                          "-(3/x)",
                                          "-(x*3)*-(2*x)",
                                          "a*(-x)+b^-2",
                                          "1/0*x",
                                          "ln(-1)+x",
                                          "x-x",
                                          "0*x-0",
                                          "-(x-x)",
                                          "x^0",
                                          "x^-3",
                                          "x^64",
                                          "x^65",
                                          "x^-64",
                                          "0.5^x",
                                          "x^0.5",
                                          "p*x",
                                          "k*x+n",
                                          "t-x",
                                          "nroot(x)+nroot(8)",
                                          "fac(3)*x",
                                          "2E+x",
                                          "u(x)+un(x)+har(x)",
                                          "int(x)*round(x)-trunc(x)",
                                          "asin(x/5)+acos(x/5)+atan(x)",
                                          "log(abs(x)+1)*tan(x)",
                                          "sqr(x)-exp(-x)",
                                          "((x+1)*(x-1))/(x^2+1)",
                                          "3*-2^2*x",
                                          "a*x^5-b*x^8+a*x^-2",
                                          "-a*x^2*b",
                                          "sqrt(x)*a*x^4",
                                          "sqrt(x^2+a)-x/b",
                                          "3*x^2-x^2/4*-(2*x^4)",
                                          "-(x^3*3)+x^-2*0.1"};
  std::vector<double> xs = {0.0,   -0.0,   1e-9,  -1e-9,  5e-10, -5e-10, 1e-300, -1e-300,
                            1e300, -1e300, 1e308, -1e308, 88,    -88,    89,     1,
                            -1,    2,      -2,    0.5,    -0.5,  3,      1e10,   -1e10};
  for (int i = -500; i <= 500; ++i) xs.push_back(i * 0.01);
  for (const std::string& text : texts) {
    for (double x : xs) {
      const Variables variables{.x = x, .t = -x, .k = 5, .params = {1, 2, 0, 0, 0, 0}, .n = 3};
      const std::string byText = ErrorOf([&] { Evaluate(text, variables); });
      if (!byText.empty()) {
        EXPECT_EQ(ErrorOf([&] { Evaluate(Compile(text), variables); }), byText) << text;
        continue;
      }
      EvaluateBothWays(text, variables);
    }
  }
}

TEST(CompiledForm, KeepsItsTextAndSurvivesACopy) {
  const CompiledExpression compiled = Compile("a*x^3+b*x");
  EXPECT_EQ(compiled.Source(), "a*x^3+b*x");
  const CompiledExpression copy = compiled;
  const Variables variables{.x = 2, .params = {1, 2}};
  EXPECT_EQ(Evaluate(copy, variables).value, 12);
  EXPECT_EQ(Evaluate(compiled, variables).value, 12);
  const CompiledExpression empty;
  EXPECT_TRUE(Evaluate(empty, variables).error) << "the form of the empty text";
  EXPECT_TRUE(Evaluate(Compile(""), variables).error);
}

}  // namespace
}  // namespace grafyx
