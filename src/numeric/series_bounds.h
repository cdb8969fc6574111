#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grafyx {

// The last k a series may reach.
inline constexpr std::int32_t kMaxSeriesEnd = 60000;

// The first k after each change of the start edit: the typed whole number when it is
// one and not negative, otherwise the old start; never above the end.
std::int32_t SeriesStartAfterEdit(std::string_view text, std::int32_t from, std::int32_t to);

// The last k after each change of the end edit: the typed whole number when it is one
// and not negative, otherwise the old end; at most kMaxSeriesEnd and never below the
// start.
std::int32_t SeriesEndAfterEdit(std::string_view text, std::int32_t from, std::int32_t to);

// True when the text of a start or end edit gives a k: a whole number, not negative.
bool SeriesBoundReads(std::string_view text);

// The text of a start or end edit when the window opens (6 characters) and when the
// edit loses the focus (5 characters).
std::string SeriesBoundTextOnOpen(std::int32_t value);
std::string SeriesBoundTextOnExit(std::int32_t value);

}  // namespace grafyx
