#include "data/cell_form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/app_state.h"
#include "platform/arithmetic_error.h"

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
  state.paramA = -2;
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
  };
  for (const Conversion& c : cases) {
    const std::optional<double> value = Dconvert(c.text, state);
    EXPECT_EQ(value.has_value(), c.converts) << '"' << c.text << '"';
    if (value && c.converts) {
      EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(Dconvert, ClearsStaleFlagsAndNeverGivesNegativeZero) {
  AppState state;
  state.evalError = state.evalUndefined = true;
  const std::optional<double> zero = Dconvert("-0", state);
  ASSERT_TRUE(zero.has_value());
  EXPECT_FALSE(std::signbit(*zero));
  EXPECT_FALSE(state.evalError || state.evalUndefined);
}

TEST(Dconvert, ArithmeticBeyondTheDoubleRangeIsAnError) {
  AppState state;
  EXPECT_THROW(Dconvert("1E400", state), ArithmeticError);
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
