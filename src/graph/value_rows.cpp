/*
 * Turns a ValueRow's numbers into one line of the function-values listing. The first column is
 * always fixed with 3 decimals. A parametric row gets two fixed columns, and every other form
 * picks fixed or E-form for its value by magnitude. The five row makers only fill a ValueRow and
 * pass the system's decimal separator.
 */
#include "graph/value_rows.h"

#include <cmath>

#include "platform/number_format.h"

namespace grafyx {

namespace {

using Form = ValueRow::Form;

bool Between(double magnitude, double low, double high) {
  return low < magnitude && magnitude < high;
}

// Whether the value column takes the fixed form rather than the E-form.
bool FixedForm(const ValueRow& row) {
  const double v = std::fabs(row.b);
  switch (row.form) {
    case Form::RectangularFirst: return Between(v, 0.01, 1e6) || v == 0;
    // Only plain rectangular rows also print tiny values in fixed form. For example, 1e-12 is
    // below 1e-9 and so prints as fixed zeros, while 0.005 fails both tests and goes to E-form.
    case Form::Rectangular: return Between(v, 0.01, 1e6) || v < 1e-9;
    case Form::Sequence: return Between(v, 0.001, 1e6) || v == 0;
    case Form::Polar:
    case Form::Parametric: return Between(v, 0.01, 1e6) || v == 0;
  }
  return true;
}

}  // namespace

bool Listable(const ValueRow& row) {
  // Only parametric rows can be refused. For example, x = 1e7 is not below 1e7, so FormatRow
  // returns an empty text.
  return row.form != Form::Parametric || (std::fabs(row.b) < 1e7 && std::fabs(row.c) < 1e7);
}

std::string FormatRow(const ValueRow& row, char separator) {
  if (!Listable(row)) return {};
  std::string text;
  text.reserve(48);
  AppendLocalFixed(text, row.a, 10, 3, separator);
  if (row.form == Form::Parametric) {
    text += ' ';
    AppendLocalFixed(text, row.b, 12, 4, separator);
    text += ' ';
    AppendLocalFixed(text, row.c, 12, 4, separator);
  } else if (FixedForm(row)) {
    text += ' ';
    AppendLocalFixed(text, row.b, 12, 4, separator);
  } else {
    // Both fillers are eight characters long; a polar row begins its gap with a comma.
    text += row.form == Form::Polar ? ",       " : "        ";
    AppendLocalExponent(text, row.b, 0, 3, separator);
  }
  return text;
}

std::string RectangularFirstRow(double x, double y) {
  return FormatRow({Form::RectangularFirst, x, y}, LocalDecimalSeparator());
}

std::string RectangularRow(double x, double y) {
  return FormatRow({Form::Rectangular, x, y}, LocalDecimalSeparator());
}

std::string SequenceRow(double n, double y) {
  return FormatRow({Form::Sequence, n, y}, LocalDecimalSeparator());
}

std::string PolarRow(double theta, double r) {
  return FormatRow({Form::Polar, theta, r}, LocalDecimalSeparator());
}

std::string ParametricRow(double t, double x, double y) {
  return FormatRow({Form::Parametric, t, x, y}, LocalDecimalSeparator());
}

}  // namespace grafyx
