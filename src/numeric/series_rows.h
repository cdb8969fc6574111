#pragma once

#include <cstdint>
#include <string>

namespace grafyx {

// Whether a term or sum is shown in fixed form: 0.01 < |v| < 1000000, or v = 0.
bool ShownFixed(double v);

// The two exponent forms, with the system's decimal separator and no leading blanks:
// 4 significant digits with an exponent of at least 2 digits (1.235E+06), and 8
// significant digits with an exponent of at least 4 digits (1.2345670E+0006).
std::string ShortExponentForm(double v);
std::string LongExponentForm(double v);

// The listing row of term k: k, the term a(k) and the running sum, each in its form,
// with the system's decimal separator, or with `separator` (for many rows at a time).
std::string SeriesRow(std::int32_t k, double term, double sum);
std::string SeriesRow(std::int32_t k, double term, double sum, char separator);

// The caption under the listing: "Sum =" and the sum, in fixed form with a point or in
// the long exponent form.
std::string SeriesSumCaption(double sum);

}  // namespace grafyx
