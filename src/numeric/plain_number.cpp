/*
 * Accepts typed text only when all of it is a plain number. A decimal may have a sign, digits, an
 * optional fraction and an optional exponent; an integer has only a sign and digits. A hand scan
 * rejects every other shape first. from_chars then converts the text, and the end-pointer check
 * refuses a partial parse.
 */
#include "numeric/plain_number.h"

#include <cctype>
#include <charconv>
#include <string>

#include "expr/decimal_comma.h"

namespace grafyx {

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// Moves past the digits at `pos`; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos - start;
}

// from_chars takes a minus but no plus.
std::string WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return std::string(text);
}

}  // namespace

std::optional<double> ReadPlainDecimal(std::string_view typed) {
  // "12,5" is 12.5 where the system writes a decimal comma, as in every number entry.
  const std::optional<std::string> withPoints = WithDecimalPoints(typed);
  if (!withPoints) return std::nullopt;
  std::string_view text = SkipLeadingBlanks(*withPoints);
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = SkipDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits += SkipDigits(text, pos);
  }
  // Digits on both sides of the point are counted together, so ".5" and "5." pass but "." or "-"
  // alone fail.
  if (digits == 0) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // An exponent mark with no digits after it, as in "1e" or "2E+", rejects the whole text.
    if (SkipDigits(text, pos) == 0) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;

  const std::string number = WithoutPlus(text);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value beyond the double range, such as "1e400", makes from_chars report an error and gives
  // nullopt.
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
  return value;
}

// Unlike decimals, integers get no decimal-comma conversion; a point or exponent fails the digit
// scan.
std::optional<std::int32_t> ReadPlainInteger(std::string_view text) {
  text = SkipLeadingBlanks(text);
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  if (SkipDigits(text, pos) == 0 || pos != text.size()) return std::nullopt;

  const std::string number = WithoutPlus(text);
  std::int32_t value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number outside int32, such as "3000000000", is refused here.
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace grafyx
