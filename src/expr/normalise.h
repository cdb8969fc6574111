#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace grafyx {

// Longest normalised text; the rest of a longer one is cut off.
inline constexpr std::size_t kMaxNormalisedLength = 250;

// The working copy of an expression text, in a fixed buffer so that evaluating needs
// no allocation.
class NormalisedText {
 public:
  std::string_view View() const { return {chars_.data(), length_}; }
  // True when the rewritten text was longer than the buffer and lost its tail.
  bool Truncated() const { return truncated_; }

 private:
  friend NormalisedText NormaliseExpression(std::string_view text);
  // Appends what fits; reports false once something did not.
  bool Append(std::string_view piece);
  bool Append(char c) {
    if (length_ == chars_.size()) return !(truncated_ = true);
    chars_[length_++] = c;
    return true;
  }

  std::array<char, kMaxNormalisedLength> chars_;
  std::size_t length_ = 0;
  bool truncated_ = false;
};

// Folds letters to upper case and turns every minus that negates a name, a function or
// a parenthesis into a product with (-1), so the parser's sign rule only ever sees a
// minus before a number. Pure: reads no program state.
NormalisedText NormaliseExpression(std::string_view text);

}  // namespace grafyx
