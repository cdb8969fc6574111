#pragma once

#include <string_view>

#include "expr/parse_entry.h"
#include "expr/token.h"

namespace grafyx {

// Longest number literal; a longer run of digits goes on as the next token.
inline constexpr std::size_t kMaxLiteralLength = 80;

// Reads a normalised text one token at a time from its front.
class Scanner {
 public:
  explicit Scanner(std::string_view input) : input_(input) {}

  // Consumes the next token and returns its kind. The value of a number, the letter of
  // a one-letter name and the name of a function go into `entry`. A number with an
  // exponent letter and no exponent digits reads as 0 and is remembered as malformed.
  // A literal too large for a double throws ArithmeticError.
  TokenKind ScanToken(ParseEntry& entry);

  std::string_view Rest() const { return input_; }
  // True once a malformed number was read: the text then has no value.
  bool SawMalformedNumber() const { return malformedNumber_; }

 private:
  TokenKind ScanNumber(ParseEntry& entry);
  TokenKind ScanName(ParseEntry& entry);

  std::string_view input_;
  bool malformedNumber_ = false;
};

}  // namespace grafyx
