#pragma once

#include <optional>
#include <vector>

#include "data/analysis_parts.h"
#include "data/data_grid.h"

namespace grafyx {

struct DataTable;

struct ColumnStatistics {
  double mean = 0;
  double stdDev = 0;  // sample standard deviation; 0 for a single value
  double median = 0;
  // The most frequent value when some value occurs at least twice; among equally
  // frequent values the smallest.
  std::optional<double> mode;
};

// Statistics of the values of one column; none without values. A result beyond the
// double range throws ArithmeticError.
std::optional<ColumnStatistics> DescribeValues(std::vector<double> values);

// The statistics grid: rows MEAN, Std_Dev, MEDIAN, MODE, one column per data column.
inline constexpr int kStatisticsRows = 5;

// Descriptive statistics of every used column. The table is checked first; without a
// single value nothing happens (false). Otherwise the statistics grid is emptied, its
// labels written and each column with values gets its four figures in cell form (the
// mode cell stays empty when no value repeats); a column without values stays empty
// and the columns right of it are still computed.
bool Descriptive(DataTable& table, const AnalysisParts& state, DataGrid& statistics);

}  // namespace grafyx
