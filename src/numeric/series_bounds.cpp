#include "numeric/series_bounds.h"

#include <optional>

#include "numeric/plain_number.h"

namespace grafyx {

namespace {

// The typed whole number, or nothing for a malformed or negative text.
std::optional<std::int32_t> Typed(std::string_view text) {
  const std::optional<std::int32_t> typed = ReadPlainInteger(text);
  if (typed && *typed >= 0) return typed;
  return std::nullopt;
}

// The typed whole number, or `old` for an empty, malformed or negative text.
std::int32_t TypedOr(std::string_view text, std::int32_t old) {
  if (text.empty()) return old;
  return Typed(text).value_or(old);
}

std::string RightAligned(std::int32_t value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::int32_t SeriesStartAfterEdit(std::string_view text, std::int32_t from, std::int32_t to) {
  from = TypedOr(text, from);
  return from >= to ? to : from;
}

std::int32_t SeriesEndAfterEdit(std::string_view text, std::int32_t from, std::int32_t to) {
  to = TypedOr(text, to);
  if (to > kMaxSeriesEnd) to = kMaxSeriesEnd;
  return from >= to ? from : to;
}

bool SeriesBoundReads(std::string_view text) {
  return Typed(text).has_value();
}

std::string SeriesBoundTextOnOpen(std::int32_t value) {
  return RightAligned(value, 6);
}

std::string SeriesBoundTextOnExit(std::int32_t value) {
  return RightAligned(value, 5);
}

}  // namespace grafyx
