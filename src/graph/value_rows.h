#pragma once

#include <string>

namespace grafyx {

// The rows the tracers write into the function-values listing, with the system's
// decimal separator. Values outside the fixed-form range are written in E-form: seven
// blanks and four significant digits, such as "       1.235E+06".
std::string RectangularFirstRow(double x, double y);
std::string RectangularRow(double x, double y);
std::string SequenceRow(double n, double y);
std::string PolarRow(double theta, double r);
// Empty when x or y is too large to list (magnitude 1e7 or more).
std::string ParametricRow(double t, double x, double y);

}  // namespace grafyx
