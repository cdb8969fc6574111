#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grafyx {

// How a typed text's commas read. A comma between two digits, such as the one in
// "x*1,5", is a decimal comma, unless it separates the root of a two-argument nroot,
// as in "nroot(27,3)" (the last comma at that call's own level). Where the system
// writes numbers with a decimal comma, each decimal comma becomes the point the
// language reads; elsewhere the text is refused (nullopt), since taking the digits
// after it for a root or dropping them would silently give another number. Every
// other comma is left for the root extraction or the parser, as before.
std::optional<std::string> WithDecimalPoints(std::string_view text, char decimalSeparator);

// The same with the decimal separator of the system's number settings, which are read
// only when the text has a comma.
std::optional<std::string> WithDecimalPoints(std::string_view text);

}  // namespace grafyx
