#pragma once

#include <optional>
#include <string_view>

namespace grafyx {

// The value of a plain decimal, an optional sign, digits and at most one point (at least
// one digit), when it has at most 15 digits: those digits as an exact integer over an
// exact power of ten, one correctly rounded division, so the value from_chars and the
// expression reader give too, several times faster. None for anything else.
std::optional<double> QuickDecimal(std::string_view text);

}  // namespace grafyx
