#include "data/regression.h"

#include <cfloat>
#include <cmath>

#include "data/cell_form.h"
#include "data/checked_double.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "platform/number_format.h"
#include "state/eval_context.h"

namespace grafyx {

namespace {

// The spread of one variable about its mean, worked from the first value so that equal
// values give exactly 0.
struct Spread {
  long double mean = 0;
  long double squares = 0;       // sum of (v - mean)^2
  long double sumOfSquares = 0;  // sum of v^2
};

// A spread no larger than the rounding of the sums is no spread: the mean carries an
// error of up to n units in the last place of the values. Equal values give 0.
bool Degenerate(const Spread& s, std::size_t n) {
  const long double rounding = static_cast<long double>(n) * LDBL_EPSILON;
  return s.squares <= rounding * rounding * s.sumOfSquares;
}

std::string TwoWide(int column) {
  std::string text = std::to_string(column);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

}  // namespace

std::optional<RegressionLine> FitLine(const std::vector<std::pair<double, double>>& pairs) {
  if (pairs.empty()) return std::nullopt;
  const std::size_t n = pairs.size();
  const long double x0 = pairs.front().first, y0 = pairs.front().second;
  long double dxSum = 0, dySum = 0;
  Spread x, y;
  for (const auto& [px, py] : pairs) {
    dxSum += px - x0;
    dySum += py - y0;
    x.sumOfSquares += static_cast<long double>(px) * px;
    y.sumOfSquares += static_cast<long double>(py) * py;
  }
  const long double dxMean = dxSum / n, dyMean = dySum / n;
  x.mean = x0 + dxMean;
  y.mean = y0 + dyMean;
  long double sxy = 0;
  for (const auto& [px, py] : pairs) {
    const long double dx = (px - x0) - dxMean, dy = (py - y0) - dyMean;
    x.squares += dx * dx;
    y.squares += dy * dy;
    sxy += dx * dy;
  }
  if (Degenerate(x, n) || Degenerate(y, n)) return std::nullopt;

  const long double slope = sxy / x.squares;
  RegressionLine line;
  line.slope = CheckedDouble(slope);
  line.intercept = 0.0 + CheckedDouble(y.mean - x.mean * slope);
  line.correlation = CheckedDouble(sxy / std::sqrt(y.squares * x.squares));
  return line;
}

std::vector<std::string> RegressionReport(int xColumn, int yColumn, const RegressionLine& line) {
  const std::string intercept = FormatFixed(line.intercept, 0, 4);
  return {
      "Col " + TwoWide(yColumn) + " vs Col " + TwoWide(xColumn),
      "Y = " + FormatFixed(line.slope, 9, 4) + "*" + (line.intercept >= 0 ? " X+" : " X") +
          intercept,
      "Correlation Coeff.= " + FormatFixed(line.correlation, 6, 4),
      std::string(43, '-'),
  };
}

std::vector<std::string> Regress(DataTable& table, const AnalysisParts& state, int xColumn,
                                 int yColumn) {
  CheckFile(table, state.context);
  state.choices.regressShown = true;
  std::vector<std::pair<double, double>> pairs;
  for (int row = 1; row <= table.rowsUsed; ++row) {
    const std::optional<double> x = Dconvert(table.grid.Cell(xColumn, row), state.context);
    if (!x) continue;
    const std::optional<double> y = Dconvert(table.grid.Cell(yColumn, row), state.context);
    if (y) pairs.emplace_back(*x, *y);
  }
  const std::optional<RegressionLine> line = FitLine(pairs);
  if (!line) return {};
  return RegressionReport(xColumn, yColumn, *line);
}

}  // namespace grafyx
