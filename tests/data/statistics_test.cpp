/*
 * Checks the column statistics. DescribeValues gives the mean, the standard deviation with n - 1
 * in the divisor, the median, and the mode as the smallest of the most frequent values, with no
 * mode when no value repeats. Descriptive checks the table, then writes four figures per column
 * into a separate DataGrid of kStatisticsRows rows, with labels in column 0. It sets statsShown
 * only when some column has values.
 */
#include "data/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/arithmetic_error.h"
#include "record_parts.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

// A list of values with the figures DescribeValues must give for it.
struct Figures {
  std::vector<double> values;
  double mean, stdDev, median;
  std::optional<double> mode;
};

TEST(DescribeValues, MeanDeviationMedianMode) {
  const Figures cases[] = {
      {{1, 2, 2, 3, 3}, 2.2, std::sqrt(0.7), 2, 2},  // 2 and 3 both twice: the smaller
      {{4, 1, 3, 2}, 2.5, std::sqrt(5.0 / 3), 2.5, std::nullopt},
      {{-7.5}, -7.5, 0, -7.5, std::nullopt},
      {{0, 5, 0, 1}, 1.5, std::sqrt(17.0 / 3), 0.5, 0},  // 0 is the most frequent
      {{0, 1, 2}, 1, 1, 1, std::nullopt},
      {{9, 9, 9, 1, 1}, 5.8, std::sqrt(19.2), 9, 9},
  };
  for (const Figures& c : cases) {
    const std::optional<ColumnStatistics> s = DescribeValues(c.values);
    ASSERT_TRUE(s.has_value());
    EXPECT_DOUBLE_EQ(s->mean, c.mean);
    EXPECT_DOUBLE_EQ(s->stdDev, c.stdDev);
    EXPECT_DOUBLE_EQ(s->median, c.median);
    EXPECT_EQ(s->mode, c.mode) << c.values.size() << " values, mean " << c.mean;
  }
  // No values give no figures at all rather than zeros.
  EXPECT_FALSE(DescribeValues({}).has_value());
}

TEST(DescribeValues, ResultsBeyondTheDoubleRangeAreAnError) {
  // 1.5e308 + 1.7e308 overflows the sum. In the second case the mean is 0, but the squared
  // deviations overflow.
  EXPECT_THROW(DescribeValues({1.5e308, 1.7e308}), ArithmeticError);
  EXPECT_THROW(DescribeValues({-1.7e308, 1.7e308}), ArithmeticError);  // the deviation
}

class StatisticsGrid : public ::testing::Test {
 protected:
  std::vector<std::string> Column(int col) {
    // Rows 0 to 3 of one statistics column: mean, deviation, median, mode.
    return {stats.Cell(col, 0), stats.Cell(col, 1), stats.Cell(col, 2), stats.Cell(col, 3)};
  }
  AppState state;
  DataGrid stats{kStatisticsRows};
};

// Column 3 holds 5, 5, 0, 0, 0: mean 2, and 0 occurs three times, so it is the mode. Column 2's
// values 4, 1, 3, 2 each occur once, which leaves its mode cell empty.
TEST_F(StatisticsGrid, WritesFourFiguresPerColumnInCellForm) {
  DataTable table =
      TableOf({{"1", "4", "5"}, {"2", "1", "5"}, {"2", "3", "0"}, {"3", "2", "0"}, {"3", "", "0"}});
  EXPECT_TRUE(Descriptive(table, AnalysisPartsOf(state), stats));
  EXPECT_TRUE(state.statsShown);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"MEAN =", "Std_Dev =", "MEDIAN =", "MODE ="}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"      2.2000", "      0.8367", "      2.0000",
                                                 "      2.0000"}));
  // "" in row 5 became "nan" at the check and is skipped
  EXPECT_EQ(Column(2),
            (std::vector<std::string>{"      2.5000", "      1.2910", "      2.5000", ""}));
  // 0 occurs three times: the mode is 0, shown as such
  EXPECT_EQ(Column(3), (std::vector<std::string>{"      2.0000", "      2.7386", "      0.0000",
                                                 "      0.0000"}));
}

// An all-nan column leaves its four cells empty, and the columns after it are still computed.
TEST_F(StatisticsGrid, AColumnWithoutValuesStaysEmptyAndTheNextAreComputed) {
  DataTable table = TableOf({{"1", "nan", "5"}, {"3", "nan", "7"}});
  EXPECT_TRUE(Descriptive(table, AnalysisPartsOf(state), stats));
  EXPECT_EQ(Column(1)[0], "      2.0000");
  EXPECT_EQ(Column(2), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(Column(3)[0], "      6.0000");
}

// The check turns 1e400 into "nan" in the table, so column 1 becomes {1, 3}: mean 2, deviation √2
// ≈ 1.4142.
TEST_F(StatisticsGrid, ACellBeyondTheDoubleRangeIsSkippedAndTheRestComputed) {
  DataTable table = TableOf({{"1", "1e400", "5"}, {"1e400", "4", "7"}, {"3", "6", "9"}});
  EXPECT_TRUE(Descriptive(table, AnalysisPartsOf(state), stats));
  EXPECT_EQ(table.grid.Cell(1, 2), "nan");
  EXPECT_EQ(Column(1),
            (std::vector<std::string>{"      2.0000", "      1.4142", "      2.0000", ""}));
  EXPECT_EQ(Column(2),
            (std::vector<std::string>{"      5.0000", "      1.4142", "      5.0000", ""}));
  EXPECT_EQ(Column(3)[0], "      7.0000");
}

// The narrow run must clear columns 2 to 5, which the wide run filled.
TEST_F(StatisticsGrid, ARunEmptiesTheWholeGridFirst) {
  DataTable wide = TableOf({{"1", "2", "3", "4", "5"}, {"2", "3", "4", "5", "6"}});
  Descriptive(wide, AnalysisPartsOf(state), stats);
  EXPECT_EQ(Column(5)[0], "      5.5000");
  DataTable narrow = TableOf({{"10"}, {"20"}});
  Descriptive(narrow, AnalysisPartsOf(state), stats);
  EXPECT_EQ(Column(1)[0], "     15.0000");
  for (int col = 2; col <= 5; ++col) {
    EXPECT_EQ(Column(col), (std::vector<std::string>{"", "", "", ""}))
        << "no stale figures in column " << col;
  }
}

// With no value anywhere Descriptive returns false, and the grid, earlier text included, is left
// untouched.
TEST_F(StatisticsGrid, ATableWithoutValuesChangesNothing) {
  stats.SetCell(1, 0, "earlier");
  DataTable table = TableOf({{"nan", "x+"}});
  EXPECT_FALSE(Descriptive(table, AnalysisPartsOf(state), stats));
  EXPECT_FALSE(state.statsShown);
  EXPECT_EQ(stats.Cell(1, 0), "earlier");
}

}  // namespace
}  // namespace grafyx
