/*
 * Drives Evaluate through table cases for grammar, syntax errors, the power rule, functions, the
 * near-edge band and cases with both flags. Each case runs through EvaluateBothWays, so the
 * compiled form, fused and unfused, must match the text's result bit for bit. Separate tests cover
 * letter lookup, the nroot root from the variables, the nesting limit, the text length limit and
 * arbitrary bytes.
 */
#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "evaluate_both_ways.h"

namespace grafyx {
namespace {

// Both means error and undefined at once.
enum class Flag { None, Error, Undefined, Both };

// Defaults x = 2, a = 1, b = 2; for example, a*x^3+b*x gives 8 + 4 = 12.
struct EvalCase {
  std::string text;
  double expected = 0;  // compared exactly unless a tolerance is given
  Flag flag = Flag::None;
  double tolerance = 0;  // relative
  double x = 2, a = 1, b = 2;
};

std::ostream& operator<<(std::ostream& os, const EvalCase& c) {
  return os << '"' << c.text << "\" x=" << c.x << " a=" << c.a << " b=" << c.b;
}

// Exact value, no flag.
EvalCase Value(std::string text, double v) {
  return {std::move(text), v};
}
// Relative tolerance, 1e-15 unless given.
EvalCase Near(std::string text, double v, double tol = 1e-15) {
  return {std::move(text), v, Flag::None, tol};
}
// Expects the error flag and value 0.
EvalCase Err(std::string text) {
  return {std::move(text), 0, Flag::Error};
}
// Expects the undefined flag and value 0.
EvalCase Undef(std::string text) {
  return {std::move(text), 0, Flag::Undefined};
}
// Takes the case by value and returns it with a new x.
EvalCase At(EvalCase c, double x) {
  c.x = x;
  return c;
}

// Every case is evaluated as text and through its compiled form, which must agree.
class EvaluateText : public ::testing::TestWithParam<EvalCase> {};

// a and b are the first two params; every other letter keeps its Variables default.
TEST_P(EvaluateText, GivesTheValueOrFlag) {
  const EvalCase& c = GetParam();
  Variables variables;
  variables.x = c.x;
  variables.params[0] = c.a;
  variables.params[1] = c.b;
  const Evaluation result = EvaluateBothWays(c.text, variables);
  const double v = result.value;
  // Error and undefined are checked separately, so Both needs both set and None needs neither.
  EXPECT_EQ(result.error, c.flag == Flag::Error || c.flag == Flag::Both);
  EXPECT_EQ(result.undefined, c.flag == Flag::Undefined || c.flag == Flag::Both);
  if (c.tolerance == 0) {
    EXPECT_EQ(v, c.expected);
  } else {
    // The allowed difference scales with the expected value; for an expected 0 it is zero, so that
    // case must match exactly.
    EXPECT_NEAR(v, c.expected, c.tolerance * std::fabs(c.expected));
  }
}

constexpr double kPi = std::numbers::pi;

// Power groups from the right (2^3^2 = 2^9) while minus and divide group from the left. After an
// operator or an opening parenthesis, a minus joins a following numeral: 3*-2^2 = 3*4 = 12 and
// (-2^2) = 4. Before a letter there it is refused (2*-x, x^-a) or negates the power ((-x^2) = -4).
// Letters ignore case, p is pi and a bare point may start or end a numeral.
INSTANTIATE_TEST_SUITE_P(
    Grammar, EvaluateText,
    ::testing::Values(Value("a*x^3+b*x", 12), Value("2^3^2", 512), Value("8-3-2", 3),
                      Value("8/4/2", 1), Value("-x^2", -4), Value("(-x)^2", 4), Value("3*-2^2", 12),
                      Value("-2^2", -4), Value("x^-2", 0.25), Err("2^-x"), Value("2^(-x)", 0.25),
                      Value("2*(-x)", -4), Value("x^(-a)", 0.5), Err("2*-x"), Err("x^-a"),
                      Err("2+-x"), Value("1+(-x^2)", -3), Value("(-x^2)", -4), Value("(-2^2)", 4),
                      Near("a-sin(x)", 1 - std::sin(2.0)), Value("2 *  x", 4),
                      Near("sin (x)", std::sin(2.0)), Value("p", 3.141592653589793),
                      Value("2E3", 2000), Value("A*X+B", 4), Value(".5+5.", 5.5)));

// Refused: empty or blank text, juxtaposition, implied products, unary plus, doubled minus,
// unknown letters, tabs, NUL, bytes above 127, a two-argument nroot and a literal out of double
// range.
INSTANTIATE_TEST_SUITE_P(SyntaxErrors, EvaluateText,
                         ::testing::Values(Err(""), Err("   "), Err("2x"), Err("x x"), Err("sin x"),
                                           Err("x:x"), Err("(x"), Err("x)"), Err("--x"),
                                           Err("1.2.3"), Err("y"), Err("x*y"), Err("2(x+1)"),
                                           Err("(x)(x)"), Err("+x"), Err("x,2"), Err("x\t"),
                                           Err(std::string("x\0", 2)), Err("x\xE9"), Err("sinx"),
                                           Err("-"), Err("nroot(x,3)"), Err("1E1234")));

// A negative base needs an integer exponent, so (-1)^1E300 is 1 and (-8)^(1/3) has no value. 1E-10
// lies within the near-zero band, so its square root gives 0. Magnitude limits: 10^38 has a value,
// while 10^39 and 0.5^200 have none.
INSTANTIATE_TEST_SUITE_P(
    PowerRule, EvaluateText,
    ::testing::Values(Undef("(-8)^(1/3)"), Value("(-8)^3", -512), Value("(-2)^-2", 0.25),
                      Value("(-2)^0", 1), Value("(-1)^1E300", 1), Value("0^2", 0),
                      Value("0.0000000001^0.5", 0),
                      // Zero to a power that is not positive has no value.
                      Undef("0^0"), Undef("0^-1"), Undef("0^(-x)"), Undef("0.5^200"),
                      Undef("10^39"), Near("10^38", 1e38), At(Value("x^3", 27), 3),
                      At(Value("x^3", 64), 4), At(Value("x^3", 125), 5), At(Value("x^2", 25), 5),
                      At(Value("x^3", -125), -5), At(Value("a*x^3+b*x", 33), 3),
                      At(Value("a*x^3+b*x", -135), -5)));

// fac rounds its argument: 0.4 gives 0!, and 13.7 gives 14!. round breaks ties to even: 2.5 gives
// 2, 3.5 gives 4 and -2.5 gives -2. int floors and trunc cuts toward zero, each refusing ±2E9. un
// is 1 on [0, 1]. har is 1 at 0.2, -1 at 0.5 and 1, and 0 outside. sqr(1E19) has no value. An
// unfinished exponent is undefined; 2E+x raises both flags.
INSTANTIATE_TEST_SUITE_P(
    Functions, EvaluateText,
    ::testing::Values(
        Undef("1/0"), Undef("ln(0)"), Undef("ln(-1)"), Undef("log(0)"), Undef("exp(89)"),
        Value("exp(-89)", 0), Near("exp(1)", std::numbers::e), Near("ln(x)", std::log(2.0)),
        Value("log(100)", 2), Value("abs(-x)", 2), Near("atan(1)", kPi / 4),
        Near("tan(x)", std::tan(2.0), 1e-14), Near("cos(p)", -1), Near("asin(1)", kPi / 2),
        Near("asin(-1)", -kPi / 2), Near("asin(0.5)", kPi / 6), Undef("asin(2)"),
        Near("acos(-1)", kPi), Value("acos(1)", 0), Near("acos(0.5)", kPi / 3), Undef("acos(-1.1)"),
        Value("fac(0)", 1), Value("fac(0.4)", 1), Value("fac(13)", 6227020800.0),
        Value("fac(13.7)", 87178291200.0), Near("fac(14)", 87178291200.0, 1e-6),
        Near("fac(170)", 7.257415615307994e306, 1e-6), Undef("fac(200.5)"), Undef("fac(-1)"),
        Value("int(-2)", -2), Value("int(3.29)", 3), Value("int(-2.36)", -3),
        Value("round(2.5)", 2), Value("round(3.5)", 4), Value("round(-2.5)", -2),
        Undef("round(2E9)"), Value("trunc(-3.8)", -3), Undef("trunc(-2E9)"), Value("u(0)", 1),
        Value("u(-1)", 0), Undef("u(-5E-10)"), Value("un(1)", 1), Value("un(0)", 1),
        Value("un(1.5)", 0), Value("un(-0.1)", 0), Value("har(0.2)", 1), Value("har(0.5)", -1),
        Value("har(1)", -1), Value("har(1.01)", 0), Value("har(-0.01)", 0),
        Value("sqrt(-1e-10)", 0), Undef("sqrt(-0.001)"), Value("sqrt(9)", 3), Value("sqr(3)", 9),
        Undef("sqr(1E19)"), Undef("2E"), Undef("3E-"), EvalCase{"2E+x", 0, Flag::Both}));

// The functions treat arguments within 1e-9 of a domain edge as on it. Just outside that
// band, at 5e-7, each must still give its ordinary value or no value: a wider band would
// pass every case above.
INSTANTIATE_TEST_SUITE_P(NearZeroBand, EvaluateText,
                         ::testing::Values(Near("sqrt(5E-7)", std::sqrt(5e-7)),
                                           Undef("sqrt(-5E-7)"), Value("u(-5E-7)", 0),
                                           Value("u(5E-7)", 1),
                                           Near("asin(0.9999995)", std::asin(0.9999995), 1e-12),
                                           Near("asin(-0.9999995)", -std::asin(0.9999995), 1e-12),
                                           Undef("asin(1.0000005)"), Undef("asin(-1.0000005)"),
                                           Near("acos(0.9999995)", std::acos(0.9999995), 1e-9),
                                           Near("acos(-0.9999995)", std::acos(-0.9999995), 1e-12),
                                           Undef("acos(1.0000005)"), Undef("acos(-1.0000005)"),
                                           Near("0.0000005^2", 2.5e-13, 1e-14),
                                           Near("(-5E-7)^2", 2.5e-13, 1e-14)));

// A value formed before the syntax error keeps its undefined flag.
INSTANTIATE_TEST_SUITE_P(
    BothFlags, EvaluateText,
    ::testing::Values(EvalCase{"1/0+)", 0, Flag::Both}, EvalCase{"ln(0) x", 0, Flag::Both},
                      // A syntax error first ends the parse before any value is formed.
                      Err(")+1/0")));

// Distinct powers of two per letter: the sum 1023 proves that each letter was read once from its
// own field.
TEST(EvaluateLetters, ReadTheirValuesFromTheVariables) {
  Variables variables{.x = 512, .t = 256, .k = 64, .params = {1, 2, 4, 8, 16, 32}, .n = 128};
  const Evaluation result = EvaluateBothWays("a+b+c+d+e+f+k+n+t+x", variables);
  EXPECT_EQ(result.value, 1023);
  EXPECT_FALSE(result.error || result.undefined);
  // Evaluation reads the variables at call time.
  variables.x = -1;
  EXPECT_EQ(EvaluateBothWays("x", variables).value, -1) << "the value current at the call";
}

// The root comes from n, and the argument from x.
TEST(EvaluateNroot, UsesTheRootInForce) {
  struct Case {
    double root;
    double arg;
    double expected;
    bool undefined;
  };
  // A root of 0 or a negative root has no value. A fractional root works: 32^(1/2.5) = 4. A root
  // of 1 returns the argument.
  const Case cases[] = {{3, 2, std::cbrt(2.0), false},
                        {3, -8, -2, false},
                        {3, 0, 0, false},
                        {2, 9, 3, false},
                        {2, -4, 0, true},
                        {2, 1e-10, 0, false},
                        // Beyond the near-zero band of an even root.
                        {2, 5e-7, std::sqrt(5e-7), false},
                        {2, -5e-7, 0, true},
                        {0, 4, 0, true},
                        {-2, 4, 0, true},
                        {2.5, 32, 4, false},
                        {1, -5, -5, false}};
  for (const Case& c : cases) {
    const Evaluation result = EvaluateBothWays("nroot(x)", {.x = c.arg, .n = c.root});
    EXPECT_EQ(result.undefined, c.undefined) << "root " << c.root << " of " << c.arg;
    // With expected 0, the tolerance is 0 and the match must be exact.
    EXPECT_NEAR(result.value, c.expected, 1e-15 * std::fabs(c.expected))
        << "root " << c.root << " of " << c.arg;
  }
}

// Example: depth 2 gives ((x)).
std::string Nested(int depth) {
  return std::string(depth, '(') + "x" + std::string(depth, ')');
}

// 97 levels evaluate; one more is an error, with value 0.
TEST(EvaluateStack, HoldsNinetySevenNestedParentheses) {
  const Variables variables{.x = 7};
  const Evaluation deepest = EvaluateBothWays(Nested(97), variables);
  EXPECT_EQ(deepest.value, 7);
  EXPECT_FALSE(deepest.error);
  const Evaluation tooDeep = EvaluateBothWays(Nested(98), variables);
  EXPECT_EQ(tooDeep.value, 0);
  EXPECT_TRUE(tooDeep.error);
}

// 1 followed by 124 times +1 is 249 characters and gives 125.
TEST(EvaluateLength, RefusesATextThatWouldBeCut) {
  // 1+1+...: 249 and 250 characters are evaluated whole, 251 would lose its last digit.
  std::string text = "1";
  for (int i = 0; i < 124; ++i) text += "+1";
  const Variables variables{.x = 1};
  EXPECT_EQ(EvaluateBothWays(text, variables).value, 125);
  // A leading 0 makes 250 characters, the longest accepted, still 125.
  const Evaluation longest = EvaluateBothWays("0" + text, variables);
  EXPECT_EQ(longest.value, 125);
  EXPECT_FALSE(longest.error);
  // 251 characters are refused instead of evaluated cut short.
  const Evaluation cut = EvaluateBothWays(text + "+1", variables);
  EXPECT_EQ(cut.value, 0);
  EXPECT_TRUE(cut.error);
  // The rewrite counts: "-x" grows by four characters.
  std::string grown = std::string(123, '1') + "+0*";
  grown += std::string(120, '2') + "-x";  // 248 typed, 253 rewritten
  EXPECT_TRUE(EvaluateBothWays(grown, variables).error);
}

TEST(EvaluateBytes, AnyTextGivesAFlagNotACrash) {
  const Variables variables;
  // Ten mebibytes of opening parentheses must give an error, not a crash from deep recursion.
  const std::string parens(10 * 1024 * 1024, '(');
  const Evaluation deep = EvaluateBothWays(parens, variables);
  EXPECT_EQ(deep.value, 0);
  EXPECT_TRUE(deep.error);
  std::string all;
  // Every byte value from 0 to 255, NUL included, in one text.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const Evaluation bytes = EvaluateBothWays(all, variables);
  EXPECT_EQ(bytes.value, 0);
  EXPECT_TRUE(bytes.error);
}

}  // namespace
}  // namespace grafyx
