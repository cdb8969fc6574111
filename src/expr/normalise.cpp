#include "expr/normalise.h"

#include <algorithm>

namespace grafyx {

namespace {

constexpr std::string_view kNegate = "(-1)*";
constexpr std::string_view kPlusNegate = "+(-1)*";

char FoldCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigitOrPoint(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

bool NormalisedText::Append(std::string_view piece) {
  const std::size_t room = chars_.size() - length_;
  const std::size_t n = std::min(room, piece.size());
  std::copy_n(piece.data(), n, chars_.data() + length_);
  length_ += n;
  if (n < piece.size()) truncated_ = true;
  return !truncated_;
}

// The rewrite of one minus depends only on its neighbours in the typed text: an
// inserted "(-1)*" never triggers another rewrite, and a rewritten minus leaves a "*"
// behind, which is no "(" either. So one pass over the typed text gives the result,
// and a text of any length costs no more than the first 250 characters it yields.
NormalisedText NormaliseExpression(std::string_view text) {
  NormalisedText out;
  const std::size_t n = text.size();
  const bool leadingMinus = n > 0 && text[0] == '-';
  for (std::size_t k = 0; k < n; ++k) {
    const char c = FoldCase(text[k]);
    bool fits = true;
    if (k == 0 && leadingMinus) {
      fits = out.Append(kNegate);
    } else if (c == '-' && k + 1 < n && !IsDigitOrPoint(text[k + 1]) &&
               // A minus right after the first character is a binary minus ('x-a'),
               // except after an opening parenthesis ('(-x^2)'), where it negates.
               (leadingMinus || k >= 2 || text[0] == '(')) {
      fits = out.Append(text[k - 1] == '(' ? kNegate : kPlusNegate);
    } else {
      fits = out.Append(c);
    }
    if (!fits) break;
  }
  return out;
}

}  // namespace grafyx
