#include "data/cell_form.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "expr/eval_entry.h"
#include "platform/number_format.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

struct Conversion {
  const char* text;
  bool converts;
  double value;
};

TEST(Dconvert, EvaluatesTheCellTextAsAnExpression) {
  AppState state;
  state.curX = 3;
  state.paramValue[0] = -2;
  const Conversion cases[] = {
      {"2*3", true, 6},
      {"      6.0000", true, 6},  // the cell form itself, leading blanks and all
      {"     -6.2500", true, -6.25},
      {"1234567.8910", true, 1234567.891},
      {"x", true, 3},  // letters take the evaluator's values
      {"a*x", true, -6},
      {"1E+75", true, 1e75},
      {"nan", false, 0},
      {"NAN", false, 0},
      {"Nan", false, 0},  // not a marker, but no expression either
      {"", false, 0},
      {"   ", false, 0},
      {"2*", false, 0},
      {"1/0", false, 0},
      {"sqrt(-1)", false, 0},
      {"1,5", false, 0},
      {"1E400", false, 0},  // beyond the double range: no value either
      {"-1e400", false, 0},
      {"1e200*1e200", false, 0},
      {"exp(1000)", false, 0},
  };
  for (const Conversion& c : cases) {
    const std::optional<double> value = Dconvert(c.text, state);
    EXPECT_EQ(value.has_value(), c.converts) << '"' << c.text << '"';
    if (value && c.converts) {
      EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(Dconvert, NeverGivesNegativeZero) {
  AppState state;
  const std::optional<double> zero = Dconvert("-0", state);
  ASSERT_TRUE(zero.has_value());
  EXPECT_FALSE(std::signbit(*zero));
}

// Cell forms are the texts converted most often; whatever way Dconvert reads them, the
// value must be the evaluator's, to the last bit.
TEST(Dconvert, ReadsCellFormsAsTheEvaluatorDoes) {
  AppState state;
  std::mt19937_64 random(20240517);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-40, 300);
  std::vector<std::string> texts = {
      "1" + std::string(75, '0') + ".0000",  // an 80-character literal
      "1" + std::string(76, '0') + ".0000",  // one too long: two literals
      std::string(240, ' ') + "1.5",         // cut short by normalisation
      "-0.0000",
      "     -0.0000",
      "007.2500",
      "1.",
      ".5",
      "- 1.0",
      "1.0 ",
      "5",
      "  -.5",
      "+5",
      ".",
      "-",
      "1.2.3",
      "123456789012345",
      "1234567890123456",
      "0000000000000001.5",
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string text = CellText(std::ldexp(mantissa(random), exponent(random)));
    texts.push_back(text);
    texts.push_back(text.substr(text.find_first_not_of(' ')));
  }
  for (const std::string& text : texts) {
    const std::optional<Evaluation> read = ToValue(text, state);
    const bool valid = read && read->HasValue();
    const double evaluated = (valid ? read->value : 0) + 0.0;
    const std::optional<double> value = Dconvert(text, state);
    ASSERT_EQ(value.has_value(), valid) << '"' << text << '"';
    if (valid) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(evaluated))
          << '"' << text << '"';
    }
  }
}

TEST(CellText, IsFixedPointWithFourDecimalsInTwelveCharacters) {
  const std::pair<double, const char*> cases[] = {
      {6, "      6.0000"},         {-6, "     -6.0000"},
      {0, "      0.0000"},         {1.23456, "      1.2346"},
      {2.5, "      2.5000"},       {1234567.891, "1234567.8910"},  // fills all twelve
      {-100000, "-100000.0000"},                                   // likewise
      {12345678, "12345678.0000"},                                 // longer: written in full
      {-0.00001, "     -0.0000"},                                  // as %12.4f writes it
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CellText(value), text) << value;
}

// The cell form is %12.4f exactly, ties to even on the binary value included.
TEST(CellText, MatchesTheGeneralFixedConversion) {
  std::mt19937_64 random(42);
  std::uniform_int_distribution<std::uint64_t> anyBits;
  std::uniform_int_distribution<int> exponent(-60, 60);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::vector<double> values = {
      0.0,     -0.0,    0.00005,  -0.00005,          0.00015, 0.03125, 2.5e-5, 7.5e-5,
      1.00005, 0.09375, -2.15625, 999999999999999.9, 1e15,    5e-324,  0.5,    123456789.12345};
  for (int i = 0; i < 200000; ++i) {
    values.push_back(std::ldexp(mantissa(random), exponent(random)));
    // values with few bits hit the exact ties
    values.push_back(
        std::ldexp(static_cast<double>(anyBits(random) % 4096), -exponent(random) / 4));
    const double raw = std::bit_cast<double>(anyBits(random));
    if (std::fabs(raw) < 1e70) values.push_back(raw);  // the fixed form's range
  }
  for (double v : values) ASSERT_EQ(CellText(v), FormatFixed(v, 12, 4)) << std::hexfloat << v;
}

TEST(CellText, HugeValuesStayReadable) {
  // Up to 80 characters of digits and point the fixed form is one literal of the
  // expression language; beyond that it would read as "nan" at the next check.
  EXPECT_EQ(CellText(9e74).size(), 80u);
  EXPECT_EQ(CellText(-9e74).size(), 81u);
  EXPECT_EQ(CellText(1e75).size(), 80u) << "the double nearest 1e75 lies just below it";
  EXPECT_EQ(CellText(1e76), "       1E+76");
  EXPECT_EQ(CellText(-1e76), "      -1E+76");
  EXPECT_EQ(CellText(1.7976931348623157e308), "1.7976931348623157E+308");

  AppState state;
  for (double v : {9e74, -9e74, 1e75, -1e76, 123456789012345678e70, 2.5e200,
                   -1.7976931348623157e308, 1.7976931348623157e308}) {
    const std::optional<double> back = Dconvert(CellText(v), state);
    ASSERT_TRUE(back.has_value()) << CellText(v);
    EXPECT_EQ(*back, v) << CellText(v);
  }
}

TEST(CellText, ReadsBackAsItsRoundedValue) {
  AppState state;
  for (double v : {0.00005, 1.23456, -98765.43215, 1e-9, 999999.99995, 3.14159265358979}) {
    const std::string text = CellText(v);
    const std::optional<double> back = Dconvert(text, state);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(CellText(*back), text) << "the cell form is stable under a second check";
  }
}

}  // namespace
}  // namespace grafyx
