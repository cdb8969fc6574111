#pragma once

#include <string>

namespace grafyx {

// Number texts are made without the C library's locale, which the toolkit sets from
// the environment: a field or tick label must read the same on every system.

// value right-aligned in at least `width` characters with `decimals` decimals, always
// with a point as decimal separator (the form of every dialog field and tick label).
std::string FormatFixed(double value, int width, int decimals);

// value in scientific notation with `decimals` decimals and an exponent of at least
// two digits with its sign, such as 1.235E+06, with a point.
std::string FormatExponent(double value, int decimals);

// A printf-style format with one conversion, %W.Df or %.DE, and any text around it
// (" x=%6.4f"), with the decimal separator of the system's number settings: the
// form of the listings and the pointer readout.
std::string FormatLocal(const char* format, double value);
// The same with a separator read beforehand: reading the system's settings costs more
// than the number, so a listing reads them once for all its rows.
std::string FormatLocal(const char* format, double value, char separator);
// The number of FormatLocal's %W.Df and %W.DE added to the end of `out`, without the
// texts a row of several numbers would otherwise make and join.
void AppendLocalFixed(std::string& out, double value, int width, int decimals, char separator);
void AppendLocalExponent(std::string& out, double value, int width, int decimals, char separator);

// The shortest text that reads back as value, with a point, and an exponent as it is
// typed: 0.125, -5, 1E300, -2.5E-7.
std::string ShortestText(double value);

// The system decimal separator: '.' or ','.
char LocalDecimalSeparator();

}  // namespace grafyx
