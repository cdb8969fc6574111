#include "graph/value_rows.h"

#include <cmath>

#include "platform/number_format.h"

namespace grafyx {

namespace {

std::string EForm(double v) {
  return "       " + FormatLocal("%.3E", v);
}

std::string Row(double x, double v, bool fixed, const char* separator = " ") {
  if (fixed) return FormatLocal("%10.3f", x) + " " + FormatLocal("%12.4f", v);
  return FormatLocal("%10.3f", x) + separator + EForm(v);
}

bool Between(double magnitude, double low, double high) {
  return low < magnitude && magnitude < high;
}

}  // namespace

std::string RectangularFirstRow(double x, double y) {
  return Row(x, y, Between(std::fabs(y), 0.01, 1e6) || y == 0);
}

std::string RectangularRow(double x, double y) {
  return Row(x, y, Between(std::fabs(y), 0.01, 1e6) || std::fabs(y) < 1e-9);
}

std::string SequenceRow(double n, double y) {
  return Row(n, y, Between(std::fabs(y), 0.001, 1e6) || y == 0);
}

std::string PolarRow(double theta, double r) {
  return Row(theta, r, Between(std::fabs(r), 0.01, 1e6) || r == 0, ",");
}

std::string ParametricRow(double t, double x, double y) {
  if (!(std::fabs(x) < 1e7 && std::fabs(y) < 1e7)) return {};
  return FormatLocal("%10.3f", t) + " " + FormatLocal("%12.4f", x) + " " + FormatLocal("%12.4f", y);
}

}  // namespace grafyx
