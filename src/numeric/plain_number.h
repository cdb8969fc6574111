#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace grafyx {

// Numbers typed into fields that do not take expressions: blanks may lead, but nothing
// may follow the number. No letters, no arithmetic.

// A decimal number such as "12", "-3", "12.5" or "2.5e3" ("12,5" too where the system
// writes a decimal comma); nullopt for anything else, and for a value beyond the double
// range.
std::optional<double> ReadPlainDecimal(std::string_view text);

// A whole number such as "25", "+4" or "-3"; nullopt for anything else, and for a value
// beyond the int32 range.
std::optional<std::int32_t> ReadPlainInteger(std::string_view text);

}  // namespace grafyx
