#pragma once

#include <string>

namespace grafyx {

// One row of the function-values listing kept as its numbers: a listing nobody looks
// at never pays for the texts, and a shown one makes them with one decimal separator.
struct ValueRow {
  enum class Form : unsigned char { RectangularFirst, Rectangular, Sequence, Polar, Parametric };
  Form form = Form::Rectangular;
  double a = 0;  // x, n, theta or t
  double b = 0;  // y, r, or x of a parametric point
  double c = 0;  // y of a parametric point
};

// The row's text with `separator` as decimal separator. Values outside the fixed-form
// range are written in E-form: seven blanks and four significant digits, such as
// "       1.235E+06". A row that is not listable gives an empty text.
std::string FormatRow(const ValueRow& row, char separator);
// A parametric point is listed only when x and y are below 1e7 in magnitude.
bool Listable(const ValueRow& row);

// The same rows made at once with the system's decimal separator.
std::string RectangularFirstRow(double x, double y);
std::string RectangularRow(double x, double y);
std::string SequenceRow(double n, double y);
std::string PolarRow(double theta, double r);
// Empty when x or y is too large to list (magnitude 1e7 or more).
std::string ParametricRow(double t, double x, double y);

}  // namespace grafyx
