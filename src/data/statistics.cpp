/*
 * Works out the mean, sample standard deviation, median and mode of each used column and writes
 * them into the statistics grid. Descriptive checks the table first, then gathers each column's
 * values through Dconvert. DescribeValues sorts its own copy of those values, and its figures go
 * into rows 0 to 3 at that column's index, while column 0 holds the labels.
 */
#include "data/statistics.h"

#include <algorithm>
#include <cmath>

#include "data/cell_form.h"
#include "data/checked_double.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "state/eval_context.h"

namespace grafyx {

namespace {

// The smallest of the most frequent values of a sorted run, if any occurs twice.
std::optional<double> ModeOfSorted(const std::vector<double>& sorted) {
  std::optional<double> mode;
  // Starting bestCount at 1 means a value must occur at least twice to become the mode. The strict
  // > keeps the earliest, and so smallest, of equally long runs: in {1,1,2,2,3} the mode is 1.
  std::size_t bestCount = 1;
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i + 1;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    if (j - i > bestCount) {
      bestCount = j - i;
      mode = sorted[i];
    }
    i = j;
  }
  return mode;
}

std::vector<double> ColumnValues(const DataTable& table, int col, const EvalContext& context) {
  std::vector<double> values;
  // The max guards the reserve against a negative rowsUsed.
  values.reserve(static_cast<std::size_t>(std::max(table.rowsUsed, 0)));
  for (int row = 1; row <= table.rowsUsed; ++row) {
    if (const std::optional<double> value = Dconvert(table.grid.Cell(col, row), context)) {
      values.push_back(*value);
    }
  }
  return values;
}

}  // namespace

std::optional<ColumnStatistics> DescribeValues(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  // The sort serves both the median and the mode. The vector is a by-value parameter, so the
  // caller's values keep their order.
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  ColumnStatistics result;

  double sum = 0;
  for (double v : values) sum += v;
  result.mean = CheckedDouble(sum / static_cast<double>(n));

  const std::size_t half = n / 2;
  // For an even n the two middle values are summed in long double before halving, so {1,2,3,4}
  // gives (2+3)/2 = 2.5.
  result.median =
      n % 2 == 1 ? values[half]
                 : CheckedDouble((static_cast<long double>(values[half - 1]) + values[half]) / 2);

  result.mode = ModeOfSorted(values);

  // A single value leaves stdDev at 0. Otherwise the squares are divided by n - 1, so {2,4} gives
  // sqrt(2/1) ≈ 1.4142.
  if (n > 1) {
    long double squares = 0;
    for (double v : values) {
      const long double d = static_cast<long double>(v) - result.mean;
      squares += d * d;
    }
    result.stdDev = CheckedDouble(std::sqrt(squares / static_cast<long double>(n - 1)));
  }
  return result;
}

bool Descriptive(DataTable& table, const AnalysisParts& state, DataGrid& statistics) {
  CheckFile(table, state.context);
  // Without any value the statistics grid is left untouched and not marked shown.
  if (!table.validData) return false;
  state.choices.statsShown = true;
  statistics.SetRowCount(kStatisticsRows);
  statistics.Clear();
  statistics.SetCell(0, 0, "MEAN =");
  statistics.SetCell(0, 1, "Std_Dev =");
  statistics.SetCell(0, 2, "MEDIAN =");
  statistics.SetCell(0, 3, "MODE =");
  // Only the first kDataColumns columns are ever described.
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int col = 1; col <= lastCol; ++col) {
    const std::optional<ColumnStatistics> figures =
        DescribeValues(ColumnValues(table, col, state.context));
    // A column without values gets no cells; the earlier Clear leaves them empty.
    if (!figures) continue;
    statistics.SetCell(col, 0, CellText(figures->mean));
    statistics.SetCell(col, 1, CellText(figures->stdDev));
    statistics.SetCell(col, 2, CellText(figures->median));
    statistics.SetCell(col, 3, figures->mode ? CellText(*figures->mode) : std::string());
  }
  return true;
}

}  // namespace grafyx
