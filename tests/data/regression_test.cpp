/*
 * Checks the straight-line fit of one table column on another. Regress keeps only rows where both
 * cells hold values and returns four lines: the columns compared, the fitted equation, the
 * correlation coefficient and a rule. When no line can be fitted it returns nothing, and it sets
 * regressShown in both cases. FitLine works on the pairs directly and throws ArithmeticError when
 * its result leaves the double range.
 */
#include "data/regression.h"

#include <gtest/gtest.h>

#include "platform/arithmetic_error.h"
#include "record_parts.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

using Lines = std::vector<std::string>;
// The rule that closes a regression's four lines is 43 dashes.
const std::string kRule(43, '-');

// (1, 3), (2, 5) and (3, 7) lie on y = 2x + 1 exactly, so the correlation is 1.
TEST(Regress, AppendsFourLines) {
  AppState state;
  DataTable table = TableOf({{"1", "3"}, {"2", "5"}, {"3", "7"}});
  EXPECT_EQ(
      Regress(table, AnalysisPartsOf(state), 1, 2),
      (Lines{"Col  2 vs Col  1", "Y =    2.0000* X+1.0000", "Correlation Coeff.= 1.0000", kRule}));
  EXPECT_TRUE(state.regressShown);
}

TEST(Regress, ANegativeInterceptBringsItsOwnSign) {
  AppState state;
  DataTable table = TableOf({{"0", "-0.5"}, {"1", "0.5"}, {"2", "1.5"}});
  // The intercept's own minus takes the place of "+".
  EXPECT_EQ(Regress(table, AnalysisPartsOf(state), 1, 2)[1], "Y =    1.0000* X-0.5000");
  // y on x the other way round, and a falling line
  DataTable falling = TableOf({{"4", "0"}, {"2", "1"}, {"0", "2.1"}});
  // Column 2 is x and column 1 is y: x = 0, 1, 2.1 and y = 4, 2, 0. The sums give Sxy = -4.2 and
  // Sxx ≈ 2.2067, so the slope is ≈ -1.9033 and the intercept ≈ 2 + 1.9033 × 1.0333 ≈ 3.9668.
  const Lines lines = Regress(falling, AnalysisPartsOf(state), 2, 1);
  EXPECT_EQ(lines[0], "Col  1 vs Col  2");
  EXPECT_EQ(lines[1], "Y =   -1.9033* X+3.9668");
  EXPECT_EQ(lines[2], "Correlation Coeff.= -0.9996");
}

TEST(Regress, TakesOnlyRowsWithBothValues) {
  AppState state;
  DataTable table = TableOf({{"1", "3"}, {"nan", "100"}, {"2", "5"}, {"50", "x+"}, {"3", "7"}});
  // Rows holding "nan" or the unreadable "x+" are left out, leaving the same three points as a
  // clean table.
  EXPECT_EQ(Regress(table, AnalysisPartsOf(state), 1, 2)[1], "Y =    2.0000* X+1.0000");
}

TEST(Regress, DegenerateDataAppendsNothing) {
  struct Case {
    const char* name;
    Rows rows;
  };
  // A line needs at least two pairs with a spread in both x and y.
  const Case cases[] = {
      {"no pair", {{"nan", "1"}, {"2", "nan"}}},
      {"one pair", {{"1", "2"}}},
      {"all x equal", {{"2", "1"}, {"2", "2"}, {"2", "3"}}},
      {"all y equal", {{"1", "4"}, {"2", "4"}, {"3", "4"}}},
      // equal values without an exact binary form: their mean is not exactly 0.1
      {"all x 0.1", {{"0.1", "1"}, {"0.1", "2"}, {"0.1", "3"}}},
      {"all y 0.1", {{"1", "0.1"}, {"2", "0.1"}, {"3", "0.1"}}},
      {"all x 0.7 many times", Rows(999, std::vector<std::string>{"0.7", "1"})},
  };
  for (const Case& c : cases) {
    AppState state;
    DataTable table = TableOf(c.rows);
    // Row 500's y is set to 2 so that only x stays constant across the 999 rows.
    if (std::string(c.name) == "all x 0.7 many times") table.grid.SetCell(2, 500, "2");
    EXPECT_EQ(Regress(table, AnalysisPartsOf(state), 1, 2), Lines{}) << c.name;
    EXPECT_TRUE(state.regressShown) << c.name;
  }
}

TEST(FitLine, ASlopeBeyondTheDoubleRangeIsAnError) {
  // A rise of 1e308 over 0.0001 gives a slope near 1e312, past the largest double.
  EXPECT_THROW(FitLine({{0, 0}, {0.0001, 1e308}}), ArithmeticError);
}

TEST(FitLine, ASmallButGenuineSpreadIsNotDegenerate) {
  // The x values differ by only 0.0002 around a million, yet they are not all equal. The slope is
  // 1 / 0.0001 = 10000 and the points lie on a line.
  const std::optional<RegressionLine> line =
      FitLine({{1000000.0, 1}, {1000000.0001, 2}, {1000000.0002, 3}});
  ASSERT_TRUE(line.has_value());
  EXPECT_NEAR(line->slope, 10000, 1e-3);
  EXPECT_NEAR(line->correlation, 1, 1e-9);
}

}  // namespace
}  // namespace grafyx
