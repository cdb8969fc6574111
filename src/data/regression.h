#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/analysis_parts.h"

namespace grafyx {

struct DataTable;

struct RegressionLine {
  double slope = 0;
  double intercept = 0;
  double correlation = 0;
};

// The least-squares line y = slope * x + intercept of (x, y) pairs and their
// correlation coefficient. None for degenerate data: no pair, or all x (or all y)
// equal, which includes spreads within the rounding of the sums (relative to the sum
// of the squares), so that equal values of no exact binary form count as equal.
// A result beyond the double range throws ArithmeticError.
std::optional<RegressionLine> FitLine(const std::vector<std::pair<double, double>>& pairs);

// The four lines the results box gets: "Col  2 vs Col  1", "Y =    2.0000* X+1.0000",
// "Correlation Coeff.= 1.0000" and a line of 43 hyphens.
std::vector<std::string> RegressionReport(int xColumn, int yColumn, const RegressionLine& line);

// The regression of column yColumn on column xColumn over the rows whose two cells
// both have values, after the table is checked. Marks the results box as shown.
// Returns the lines to append; none for degenerate data.
std::vector<std::string> Regress(DataTable& table, const AnalysisParts& state, int xColumn,
                                 int yColumn);

}  // namespace grafyx
