/*
 * Builds number texts with std::to_chars, apart from the C locale, in fixed, scientific and
 * shortest forms. FormatLocal reads one %W.Df or %W.DE conversion out of a printf-style format and
 * hands the number to AppendLocalFixed or AppendLocalExponent. Those write into a stack buffer,
 * then pad and swap the decimal point while appending, so a row of numbers needs no temporary
 * strings.
 */
#include "platform/number_format.h"

#include <QLocale>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace grafyx {

namespace {

// Pads with spaces on the left only; a text longer than width is never cut.
std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// std::to_chars is locale-independent and rounds exactly as printf does.
std::string ToChars(double value, std::chars_format format, int decimals) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  // Room for the 309 integer digits of the largest double, plus sign, point and decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, decimals);
  return std::string(buffer, result.ptr);
}

// The digits of ToChars written into `buffer`, which holds any double in fixed form.
struct NumberChars {
  char buffer[400];
  const char* end = buffer;

  NumberChars(double value, std::chars_format format, int decimals) {
    if (std::isnan(value)) {
      Copy("Nan");
    } else if (std::isinf(value)) {
      Copy(value > 0 ? "+Inf" : "-Inf");
    } else {
      end = std::to_chars(buffer, buffer + sizeof buffer, value, format, decimals).ptr;
    }
  }
  // Copies the name without its terminator; end marks where the text stops.
  void Copy(const char* name) { end = std::copy(name, name + std::strlen(name), buffer); }
};

// Pads to width first, then copies, turning each point into the separator in the same pass: 3.5 as
// %6.2f with ',' gives "  3,50".
void AppendPadded(std::string& out, const char* first, const char* last, int width,
                  char separator) {
  const int size = static_cast<int>(last - first);
  if (size < width) out.append(static_cast<std::size_t>(width - size), ' ');
  for (const char* c = first; c != last; ++c) out.push_back(*c == '.' ? separator : *c);
}

// Reads decimal digits and leaves p on the first non-digit. No digits give 0, so "%.3E" has width
// 0.
int ReadNumber(const char*& p) {
  int n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p++ - '0');
  return n;
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
  return PadLeft(ToChars(value, std::chars_format::fixed, decimals), width);
}

std::string FormatExponent(double value, int decimals) {
  std::string text = ToChars(value, std::chars_format::scientific, decimals);
  // Uppercasing turns to_chars' e into E. to_chars already writes the exponent with its sign and
  // at least two digits.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Rewrites to_chars' exponent into the typed form: 1e+300 becomes 1E300, and -2.5e-07 becomes
// -2.5E-7.
std::string ShortestText(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  if (exponent.front() == '+' || negative) exponent.erase(0, 1);
  // Leading zeros are dropped, but the min keeps the last digit when every digit is zero.
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}

char LocalDecimalSeparator() {
  // QLocale() is the system locale unless a default was set (tests set one).
  const QString point = QLocale().decimalPoint();
  return point == QStringLiteral(",") ? ',' : '.';
}

std::string FormatLocal(const char* format, double value) {
  return FormatLocal(format, value, LocalDecimalSeparator());
}

std::string FormatLocal(const char* format, double value, char separator) {
  // Only the first % counts as a conversion; a format without one comes back unchanged.
  const char* percent = std::strchr(format, '%');
  if (percent == nullptr) return format;
  const char* p = percent + 1;
  const int width = ReadNumber(p);
  // Decimals default to 6, as in printf, when no point follows the width.
  int decimals = 6;
  if (*p == '.') {
    ++p;
    decimals = ReadNumber(p);
  }
  const char conversion = *p;
  std::string text(format, percent);
  // Any conversion letter other than E, f included, gives the fixed form.
  if (conversion == 'E') {
    AppendLocalExponent(text, value, width, decimals, separator);
  } else {
    AppendLocalFixed(text, value, width, decimals, separator);
  }
  // The text after the conversion letter is appended. When the format ends right after the width,
  // p already points at the terminator, so nothing is skipped.
  return text + (conversion != '\0' ? p + 1 : p);
}

void AppendLocalFixed(std::string& out, double value, int width, int decimals, char separator) {
  const NumberChars number(value, std::chars_format::fixed, decimals);
  AppendPadded(out, number.buffer, number.end, width, separator);
}

void AppendLocalExponent(std::string& out, double value, int width, int decimals, char separator) {
  NumberChars number(value, std::chars_format::scientific, decimals);
  for (char* c = number.buffer; c != number.end; ++c) {
    *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  }
  AppendPadded(out, number.buffer, number.end, width, separator);
}

}  // namespace grafyx
