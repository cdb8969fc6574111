#include "data/cell_form.h"

#include <cctype>
#include <charconv>

#include "app/app_state.h"
#include "expr/evaluator.h"
#include "expr/scanner.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr int kCellWidth = 12;
constexpr int kCellDecimals = 4;

std::string ShortestScientific(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (text.size() < kCellWidth) text.insert(0, kCellWidth - text.size(), ' ');
  return text;
}

}  // namespace

std::string CellText(double value) {
  std::string fixed = FormatFixed(value, kCellWidth, kCellDecimals);
  // The sign is a token of its own; the digits and the point make the literal.
  const std::size_t literalStart = fixed.find_first_not_of(" -");
  if (fixed.size() - literalStart <= kMaxLiteralLength) return fixed;
  return ShortestScientific(value);
}

std::optional<double> Dconvert(std::string_view text, AppState& state) {
  if (text.empty() || text == kMissingValue || text == "NAN") return std::nullopt;
  state.evalError = state.evalUndefined = false;
  const double result = Evaluate(text, state);
  if (state.evalError || state.evalUndefined) return std::nullopt;
  return 0.0 + result;
}

}  // namespace grafyx
