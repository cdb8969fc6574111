#pragma once

#include <cstdint>

namespace grafyx {

// The token kinds of the expression language. The numeric codes index the columns of
// the parser's action table, so their order is fixed.
enum TokenKind : std::uint8_t {
  TokPlus = 0,
  TokMinus = 1,
  TokStar = 2,
  TokSlash = 3,
  TokCaret = 4,
  TokColon = 5,
  TokLParen = 6,
  TokRParen = 7,
  TokNumber = 8,
  TokLetter = 9,
  TokFunction = 10,
  TokEnd = 11,
  TokBad = 12,
};

inline constexpr int kTokenKindCount = 13;

}  // namespace grafyx
