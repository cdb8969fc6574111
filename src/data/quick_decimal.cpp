/*
 * Reads plain decimals quickly by gathering their digits into a 64-bit integer and dividing once
 * by a power of ten. An exponent, a second point, a sign after the start or more than 15 digits
 * gives nothing, so the caller can fall back to a full parser.
 */
#include "data/quick_decimal.h"

#include <array>
#include <cstdint>

namespace grafyx {

namespace {

constexpr int kMaxDigits = 15;
constexpr std::array<double, kMaxDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::optional<double> QuickDecimal(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::uint64_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Fifteen digits keep the integer below 10^15, which is under 2^53 and so exact in a double.
      if (++count > kMaxDigits) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  // "-12.50" gives digits 1250 and decimals 2, so 1250 / 1e2 = 12.5, which is then negated.
  const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace grafyx
