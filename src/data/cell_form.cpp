#include "data/cell_form.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "data/quick_decimal.h"
#include "expr/eval_entry.h"
#include "expr/normalise.h"
#include "expr/scanner.h"
#include "platform/arithmetic_error.h"
#include "platform/number_format.h"
#include "state/eval_context.h"

namespace grafyx {

namespace {

constexpr int kCellWidth = 12;
constexpr int kCellDecimals = 4;

// The %12.4f form of |value| < 1e15, worked in integers: value = m * 2^e exactly, so
// value * 10^4 = m * 10^4 * 2^e is rounded to the nearest integer, ties to even, just
// as the exact decimal expansion of printf rounds. The general conversion is several
// times slower, and a check converts every cell of the table.
std::optional<std::string> SmallFixedText(double value) {
  if (!(std::fabs(value) < 1e15)) return std::nullopt;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = bits >> 63;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int shift = 1075 - (biased == 0 ? 1 : biased);  // value = m / 2^shift, shift > 0 here
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * 10000;
  std::uint64_t units = 0;  // value * 10^4, rounded
  if (shift < 128) {
    units = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;
  }
  char buffer[32];
  char* end = buffer + sizeof buffer;
  char* p = end;
  std::uint64_t fractionDigits = units % 10000;
  for (int i = 0; i < kCellDecimals; ++i, fractionDigits /= 10)
    *--p = static_cast<char>('0' + fractionDigits % 10);
  *--p = '.';
  std::uint64_t whole = units / 10000;
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--p = '-';
  const auto length = static_cast<std::size_t>(end - p);
  std::string text(length < kCellWidth ? kCellWidth - length : 0, ' ');
  text.append(p, length);
  return text;
}

std::string ShortestScientific(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (text.size() < kCellWidth) text.insert(0, kCellWidth - text.size(), ' ');
  return text;
}

// A plain number after blanks (the cell form of every value below 1e11 among them) is
// read directly when it has at most 15 digits: the evaluator gives exactly this value
// for it, and a table converts every cell again for every command.
std::optional<double> PlainNumberValue(std::string_view text) {
  if (text.size() > kMaxNormalisedLength) return std::nullopt;  // the evaluator would cut it
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos || text[start] == '+') return std::nullopt;
  return QuickDecimal(text.substr(start));
}

}  // namespace

std::string CellText(double value) {
  if (std::optional<std::string> text = SmallFixedText(value)) return std::move(*text);
  std::string fixed = FormatFixed(value, kCellWidth, kCellDecimals);
  // The sign is a token of its own; the digits and the point make the literal.
  const std::size_t literalStart = fixed.find_first_not_of(" -");
  if (fixed.size() - literalStart <= kMaxLiteralLength) return fixed;
  return ShortestScientific(value);
}

std::optional<double> Dconvert(std::string_view text, const EvalContext& context) {
  if (text.empty() || text == kMissingValue || text == "NAN") return std::nullopt;
  if (const std::optional<double> value = PlainNumberValue(text)) return 0.0 + *value;
  std::optional<Evaluation> result;
  try {
    result = ToValue(text, context);
  } catch (const ArithmeticError&) {
    // A cell is data: one whose value lies beyond the double range has none, and the
    // command that reads the table goes on with the other cells.
    return std::nullopt;
  }
  if (!result || !result->HasValue()) return std::nullopt;
  return 0.0 + result->value;
}

}  // namespace grafyx
