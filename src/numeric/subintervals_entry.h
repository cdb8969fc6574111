#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grafyx {

// The most subintervals an integration rule may use.
inline constexpr std::int32_t kMaxSubintervals = 2000;

// What the Subintervals entry shows at first: n in plain decimal.
std::string SubintervalsText(std::int32_t n);

// n after the Subintervals entry. `typed` is the accepted edit text, or nullopt after
// Cancel. The text is a plain decimal number, rounded to the nearest whole number with
// halves to even; an empty text, one that is not a number, or one that rounds to 0
// keeps n. Whatever happened, n is then held to at most kMaxSubintervals.
std::int32_t SubintervalsAfterEntry(std::int32_t n, std::optional<std::string_view> typed);

}  // namespace grafyx
