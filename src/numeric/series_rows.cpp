#include "numeric/series_rows.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr std::size_t kLongExponentDigits = 4;

std::string WithSeparator(std::string text, char separator) {
  if (separator != '.') {
    for (char& c : text) {
      if (c == '.') c = separator;
    }
  }
  return text;
}

// The long exponent form with a point.
std::string LongExponent(double v) {
  std::string text = FormatExponent(v, 7);
  const std::size_t e = text.find('E');
  if (e != std::string::npos) {
    const std::size_t digits = e + 2;  // past "E" and the exponent's sign
    if (text.size() - digits < kLongExponentDigits)
      text.insert(digits, kLongExponentDigits - (text.size() - digits), '0');
  }
  return text;
}

// Appends `field` right-aligned in `width` characters.
void AppendRight(std::string& row, std::string_view field, std::size_t width) {
  if (field.size() < width) row.append(width - field.size(), ' ');
  row += field;
}

// A row is written straight into one string: a sum lists 60 000 of them at a time.
void AppendFixed(std::string& row, double v, std::size_t width, int decimals) {
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals).ptr;
  AppendRight(row, std::string_view(buffer, end - buffer), width);
}

void AppendInteger(std::string& row, std::int32_t k, std::size_t width) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, k).ptr;
  AppendRight(row, std::string_view(buffer, end - buffer), width);
}

}  // namespace

bool ShownFixed(double v) {
  const double magnitude = std::fabs(v);
  return (0.01 < magnitude && magnitude < 1000000) || v == 0;
}

std::string ShortExponentForm(double v) {
  return WithSeparator(FormatExponent(v, 3), LocalDecimalSeparator());
}

std::string LongExponentForm(double v) {
  return WithSeparator(LongExponent(v), LocalDecimalSeparator());
}

std::string SeriesRow(std::int32_t k, double term, double sum) {
  return SeriesRow(k, term, sum, LocalDecimalSeparator());
}

std::string SeriesRow(std::int32_t k, double term, double sum, char separator) {
  const bool termFixed = ShownFixed(term), sumFixed = ShownFixed(sum);
  std::string row;
  row.reserve(64);
  AppendInteger(row, k, 6);
  row += ' ';
  // The exponent forms stand a little off the fixed columns, as they always have.
  if (termFixed) {
    AppendFixed(row, term, 16, 4);
  } else {
    row.append(sumFixed ? 8 : 9, ' ');
    row += FormatExponent(term, 3);
  }
  row += ' ';
  if (sumFixed) {
    AppendFixed(row, sum, 20, 6);
  } else {
    row.append(termFixed ? 12 : 13, ' ');
    row += LongExponent(sum);
  }
  return WithSeparator(std::move(row), separator);  // only the numbers hold a point
}

std::string SeriesSumCaption(double sum) {
  return "Sum =" + (ShownFixed(sum) ? FormatFixed(sum, 15, 6) : LongExponentForm(sum));
}

}  // namespace grafyx
