/*
 * Checks the Scanner that turns normalised expression text into tokens one ScanToken call at a
 * time, each filling a ParseEntry with the number, letter or function name it carries.
 * Parameterised cases give an input's whole token sequence, whether a malformed number was seen,
 * and that TokEnd repeats once the text is spent. Separate tests cover literals that overflow or
 * underflow a double and check random literals against strtod.
 */
#include "expr/scanner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/arithmetic_error.h"

namespace grafyx {
namespace {

// One expected token: its kind and, for numbers, letters and functions, its attribute.
struct Tok {
  TokenKind kind;
  double value = 0;
  char letter = 0;
  FunctionName name = FunctionName::Abs;
};

Tok Num(double v) {
  return {TokNumber, v};
}
Tok Let(char c) {
  return {TokLetter, 0, c};
}
Tok Fun(FunctionName f) {
  return {TokFunction, 0, 0, f};
}
Tok Kind(TokenKind k) {
  return {k};
}

struct ScanCase {
  std::string input;        // already normalised
  std::vector<Tok> tokens;  // up to and including TokEnd
  bool undefined = false;
};

std::ostream& operator<<(std::ostream& os, const ScanCase& c) {
  return os << '"' << c.input << '"';
}

class ScanTokens : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTokens, YieldsTheTokenSequence) {
  const ScanCase& c = GetParam();
  Scanner scanner(c.input);
  // Only as many tokens as the case lists are read, so the list must end with TokEnd; the
  // attribute is compared only for the kinds that carry one.
  for (std::size_t i = 0; i < c.tokens.size(); ++i) {
    ParseEntry entry;
    const TokenKind kind = scanner.ScanToken(entry);
    const Tok& want = c.tokens[i];
    ASSERT_EQ(kind, want.kind) << "token " << i;
    if (kind == TokNumber) {
      EXPECT_EQ(entry.value, want.value) << "token " << i;
    } else if (kind == TokLetter) {
      EXPECT_EQ(entry.letter, want.letter) << "token " << i;
    } else if (kind == TokFunction) {
      EXPECT_EQ(entry.name, want.name) << "token " << i;
    }
  }
  EXPECT_EQ(scanner.SawMalformedNumber(), c.undefined);
  ParseEntry entry;
  EXPECT_EQ(scanner.ScanToken(entry), TokEnd) << "the end repeats";
}

using F = FunctionName;

// A second point starts a new literal, so "1.2.3" is 1.2 then .3, and the exponent takes at most
// three digits, so "1E1234" is 1E123 then 4. An exponent without digits makes the literal 0 and
// flags it malformed.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScanTokens,
    ::testing::Values(
        ScanCase{"1.2.3", {Num(1.2), Num(0.3), Kind(TokEnd)}},
        ScanCase{"1E1234", {Num(1E123), Num(4), Kind(TokEnd)}},
        ScanCase{".5", {Num(0.5), Kind(TokEnd)}}, ScanCase{".", {Num(0), Kind(TokEnd)}},
        ScanCase{"5.", {Num(5), Kind(TokEnd)}}, ScanCase{"2E3", {Num(2000), Kind(TokEnd)}},
        ScanCase{"2E+3", {Num(2000), Kind(TokEnd)}}, ScanCase{"25E-1", {Num(2.5), Kind(TokEnd)}},
        ScanCase{"2E", {Num(0), Kind(TokEnd)}, true}, ScanCase{"3E-", {Num(0), Kind(TokEnd)}, true},
        ScanCase{"2E+X", {Num(0), Let('X'), Kind(TokEnd)}, true},
        ScanCase{"1E-400", {Num(0), Kind(TokEnd)}}, ScanCase{"1 2", {Num(1), Num(2), Kind(TokEnd)}},
        // The 81st digit starts the next literal.
        ScanCase{std::string(81, '1'),
                 {Num(std::strtod(std::string(80, '1').c_str(), nullptr)), Num(1), Kind(TokEnd)}}));

// A name wins over letters and a longer name over a shorter one: "ACOSASIN" is ACOS then ASIN,
// "SQRTSQR" is SQRT then SQR. "EX" is two letters because no name fits there; Y and G give TokBad.
INSTANTIATE_TEST_SUITE_P(
    Names, ScanTokens,
    ::testing::Values(
        ScanCase{"EXP(1)", {Fun(F::Exp), Kind(TokLParen), Num(1), Kind(TokRParen), Kind(TokEnd)}},
        ScanCase{"EX", {Let('E'), Let('X'), Kind(TokEnd)}},
        ScanCase{"SINX", {Fun(F::Sin), Let('X'), Kind(TokEnd)}},
        ScanCase{"ATAN TAN", {Fun(F::Atan), Fun(F::Tan), Kind(TokEnd)}},
        ScanCase{"SQRTSQR", {Fun(F::Sqrt), Fun(F::Sqr), Kind(TokEnd)}},
        ScanCase{"UNU", {Fun(F::Un), Fun(F::U), Kind(TokEnd)}},
        ScanCase{"ACOSASIN", {Fun(F::Acos), Fun(F::Asin), Kind(TokEnd)}},
        ScanCase{"ABSCOSINTLNLOG",
                 {Fun(F::Abs), Fun(F::Cos), Fun(F::Int), Fun(F::Ln), Fun(F::Log), Kind(TokEnd)}},
        ScanCase{
            "ROUNDTRUNCFACHARNROOT",
            {Fun(F::Round), Fun(F::Trunc), Fun(F::Fac), Fun(F::Har), Fun(F::Nroot), Kind(TokEnd)}},
        ScanCase{"ABCDEFKNPTX",
                 {Let('A'), Let('B'), Let('C'), Let('D'), Let('E'), Let('F'), Let('K'), Let('N'),
                  Let('P'), Let('T'), Let('X'), Kind(TokEnd)}},
        ScanCase{"Y", {Kind(TokBad), Kind(TokEnd)}}, ScanCase{"G", {Kind(TokBad), Kind(TokEnd)}}));

// Blanks between tokens are skipped, but a tab, comma, NUL or high byte is TokBad, and blanks
// alone scan straight to TokEnd.
INSTANTIATE_TEST_SUITE_P(
    Symbols, ScanTokens,
    ::testing::Values(
        ScanCase{"+-*/^:()",
                 {Kind(TokPlus), Kind(TokMinus), Kind(TokStar), Kind(TokSlash), Kind(TokCaret),
                  Kind(TokColon), Kind(TokLParen), Kind(TokRParen), Kind(TokEnd)}},
        ScanCase{"2 *  X", {Num(2), Kind(TokStar), Let('X'), Kind(TokEnd)}},
        ScanCase{"SIN (X)",
                 {Fun(F::Sin), Kind(TokLParen), Let('X'), Kind(TokRParen), Kind(TokEnd)}},
        ScanCase{",", {Kind(TokBad), Kind(TokEnd)}}, ScanCase{"\t", {Kind(TokBad), Kind(TokEnd)}},
        ScanCase{std::string("\0", 1), {Kind(TokBad), Kind(TokEnd)}},
        ScanCase{"\xE9", {Kind(TokBad), Kind(TokEnd)}}, ScanCase{"   ", {Kind(TokEnd)}},
        ScanCase{"", {Kind(TokEnd)}}));

// Each literal exceeds the largest double, by its exponent alone or by digits and exponent
// together; reaching ADD_FAILURE means ScanToken returned instead of throwing.
TEST(ScanLiteral, TooLargeForADoubleThrowsOverflow) {
  for (const char* text : {"1E400", "99999E305", "1000000000000E297"}) {
    Scanner scanner(text);
    ParseEntry entry;
    try {
      scanner.ScanToken(entry);
      ADD_FAILURE() << text << " did not throw";
    } catch (const ArithmeticError& e) {
      EXPECT_STREQ(e.what(), kOverflowMessage) << text;
    }
  }
}

// Underflow is not an error: the token is still a number worth 0 with no malformed flag, even for
// 0E999, whose exponent alone is out of range.
TEST(ScanLiteral, TooSmallForADoubleIsZero) {
  for (const char* text : {"1E-400", "0.0000001E-320", "0E999"}) {
    Scanner scanner(text);
    ParseEntry entry;
    EXPECT_EQ(scanner.ScanToken(entry), TokNumber) << text;
    EXPECT_EQ(entry.value, 0.0) << text;
    EXPECT_FALSE(scanner.SawMalformedNumber()) << text;
  }
}

// Literals of up to 15 digits without an exponent are converted directly, longer ones
// and those with an exponent by the library; both must give the correctly rounded
// double, as strtod does. Every length, every place of the point, digits at random.
TEST(ScanLiteral, GivesTheCorrectlyRoundedDouble) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> digit(0, 9);
  int checked = 0;
  for (int digits = 1; digits <= 18; ++digits) {
    // point 0 puts the point first, point == digits puts it last, and digits + 1 leaves it out;
    // over 18 lengths that is 207 placings of 200 samples, 41400 literals.
    for (int point = 0; point <= digits + 1; ++point) {
      for (int sample = 0; sample < 200; ++sample) {
        std::string text;
        for (int i = 0; i < digits; ++i) {
          if (i == point) text += '.';
          text += static_cast<char>('0' + digit(rng));
        }
        if (point == digits) text += '.';
        Scanner scanner(text);
        ParseEntry entry;
        ASSERT_EQ(scanner.ScanToken(entry), TokNumber) << text;
        EXPECT_EQ(entry.value, std::strtod(text.c_str(), nullptr)) << text;
        // An empty rest shows the literal was taken whole, with no trailing digit or point left to
        // start another token.
        EXPECT_TRUE(scanner.Rest().empty()) << text;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 30000);
}

}  // namespace
}  // namespace grafyx
