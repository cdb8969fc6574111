#pragma once

#include <string>

namespace grafyx {

// value right-aligned in at least `width` characters with `decimals` decimals, always
// with a point as decimal separator (the form of every dialog field and tick label).
std::string FormatFixed(double value, int width, int decimals);

// A printf-style number format ("%6.4f", "%12.5E", ...) with the decimal separator of
// the system's number settings, as the listings and the pointer readout show numbers.
std::string FormatLocal(const char* format, double value);

// The system decimal separator: '.' or ','.
char LocalDecimalSeparator();

}  // namespace grafyx
