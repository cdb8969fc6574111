/*
 * Rewrites a typed text's decimal commas as points. RootSeparators walks the parentheses once and
 * keeps a record for each open call: whether it is an nroot, and the last comma at that call's own
 * level. Those commas are marked as root separators. WithDecimalPoints then turns every other
 * comma between two digits into a point, or refuses the whole text when the system's separator is
 * not a comma.
 */
#include "expr/decimal_comma.h"

#include <cctype>
#include <vector>

#include "platform/number_format.h"

namespace grafyx {

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// True when the parenthesis at `open` follows the name NROOT, blanks allowed between.
bool OpensNroot(std::string_view text, std::size_t open) {
  // Steps back over blanks first, so "nroot (27,3)" is matched too; the name itself is compared
  // without regard to case.
  std::size_t end = open;
  while (end > 0 && text[end - 1] == ' ') --end;
  constexpr std::string_view kName = "NROOT";
  if (end < kName.size()) return false;
  for (std::size_t i = 0; i < kName.size(); ++i) {
    const char c =
        static_cast<char>(std::toupper(static_cast<unsigned char>(text[end - kName.size() + i])));
    if (c != kName[i]) return false;
  }
  return true;
}

// Marks the comma that separates each nroot's root: the last one at the call's own
// level, an unclosed call's included.
std::vector<bool> RootSeparators(std::string_view text) {
  struct OpenCall {
    bool nroot = false;
    std::size_t lastComma = std::string_view::npos;
  };
  std::vector<bool> separator(text.size(), false);
  std::vector<OpenCall> open;
  const auto close = [&separator](const OpenCall& call) {
    if (call.nroot && call.lastComma != std::string_view::npos) separator[call.lastComma] = true;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      open.push_back({.nroot = OpensNroot(text, i)});
    } else if (text[i] == ')' && !open.empty()) {
      close(open.back());
      open.pop_back();
    } else if (text[i] == ',' && !open.empty()) {
      // Only the innermost open call takes the comma. In "nroot(f(1,2),3)" the comma inside f
      // belongs to f, and the one before 3 is nroot's separator.
      open.back().lastComma = i;
    }
  }
  // Calls still open at the end of the text keep their separator, so "nroot(27,3" keeps its root
  // comma.
  for (const OpenCall& call : open) close(call);
  return separator;
}

bool BetweenDigits(std::string_view text, std::size_t i) {
  return i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
}

}  // namespace

std::optional<std::string> WithDecimalPoints(std::string_view text, char decimalSeparator) {
  std::string read(text);
  if (text.find(',') == std::string_view::npos) return read;
  const std::vector<bool> separator = RootSeparators(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In "nroot(1,5,3)" the comma before 3 is the separator and the one in 1,5 reads as a decimal
    // comma, which gives "nroot(1.5,3)".
    if (text[i] != ',' || separator[i] || !BetweenDigits(text, i)) continue;
    // Refuses at the first decimal comma found, before anything is rewritten.
    if (decimalSeparator != ',') return std::nullopt;
    read[i] = '.';
  }
  return read;
}

std::optional<std::string> WithDecimalPoints(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return std::string(text);
  return WithDecimalPoints(text, LocalDecimalSeparator());
}

}  // namespace grafyx
