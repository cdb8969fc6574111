#include "expr/scanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/arithmetic_error.h"

namespace grafyx {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// The letters that name a value: parameters a..f, the series index, the root, pi,
// t and x.
bool IsNameLetter(char c) {
  switch (c) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'K':
    case 'N':
    case 'P':
    case 'T':
    case 'X': return true;
    default: return false;
  }
}

// True when a literal that a double cannot hold is large rather than tiny: its decimal
// order of magnitude (digits before the point, less leading zeros, plus the exponent)
// is positive.
bool IsLargeLiteral(std::string_view mantissa, int exponent) {
  int digitsBeforePoint = 0;
  bool beforePoint = true;
  int index = 0;
  int firstNonZero = -1;
  for (char c : mantissa) {
    if (c == '.') {
      beforePoint = false;
      continue;
    }
    if (beforePoint) ++digitsBeforePoint;
    if (firstNonZero < 0 && c != '0') firstNonZero = index;
    ++index;
  }
  return firstNonZero >= 0 && digitsBeforePoint - firstNonZero + exponent > 0;
}

// The function names grouped by first letter, each group in the order of
// kFunctionNames, so that a name is tried only against those that can match and the
// longer-before-shorter order still decides between them.
struct NameGroups {
  std::array<std::uint8_t, 27> begin;  // group of letter L: order[begin[L]..begin[L+1])
  std::array<std::uint8_t, kFunctionNames.size()> order;
};

constexpr NameGroups GroupNames() {
  NameGroups groups{};
  std::size_t next = 0;
  for (int letter = 0; letter < 26; ++letter) {
    groups.begin[letter] = static_cast<std::uint8_t>(next);
    for (std::size_t i = 0; i < kFunctionNames.size(); ++i) {
      if (kFunctionNames[i].front() - 'A' == letter) {
        groups.order[next++] = static_cast<std::uint8_t>(i);
      }
    }
  }
  groups.begin[26] = static_cast<std::uint8_t>(next);
  return groups;
}

constexpr NameGroups kNameGroups = GroupNames();

// Literals of at most this many digits and no exponent are read directly: the digits
// and the power of ten are then exact doubles, so their quotient is correctly rounded,
// the same double that from_chars gives.
constexpr std::size_t kMaxDirectDigits = 15;
constexpr std::array<double, kMaxDirectDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

TokenKind Scanner::ScanToken(ParseEntry& entry) {
  std::size_t blanks = 0;
  while (blanks < input_.size() && input_[blanks] == ' ') ++blanks;
  input_.remove_prefix(blanks);
  if (input_.empty()) return TokEnd;

  const char c = input_.front();
  if (IsDigit(c) || c == '.') return ScanNumber(entry);
  if (IsLetter(c)) return ScanName(entry);

  input_.remove_prefix(1);
  switch (c) {
    case '+': return TokPlus;
    case '-': return TokMinus;
    case '*': return TokStar;
    case '/': return TokSlash;
    case '^': return TokCaret;
    case ':': return TokColon;
    case '(': return TokLParen;
    case ')': return TokRParen;
    default: return TokBad;
  }
}

TokenKind Scanner::ScanNumber(ParseEntry& entry) {
  const std::size_t limit = std::min(input_.size(), kMaxLiteralLength);
  std::size_t length = 0;
  bool seenPoint = false;
  std::uint64_t digitValue = 0;
  std::size_t digits = 0;
  std::size_t fractionDigits = 0;
  while (length < limit && (IsDigit(input_[length]) || (input_[length] == '.' && !seenPoint))) {
    if (input_[length] == '.') {
      seenPoint = true;
    } else {
      // Past 15 digits the value is not used: it goes through from_chars instead.
      if (digits < kMaxDirectDigits) digitValue = digitValue * 10 + (input_[length] - '0');
      ++digits;
      if (seenPoint) ++fractionDigits;
    }
    ++length;
  }
  const std::size_t mantissaLength = length;
  if (digits <= kMaxDirectDigits && !(length < limit && input_[length] == 'E')) {
    input_.remove_prefix(length);
    entry.value = static_cast<double>(digitValue) / kPowersOfTen[fractionDigits];
    return TokNumber;
  }
  bool hasExponent = false;
  std::size_t exponentDigits = 0;
  bool exponentNegative = false;
  int exponent = 0;
  if (length < limit && input_[length] == 'E') {
    hasExponent = true;
    ++length;
    if (length < limit && (input_[length] == '+' || input_[length] == '-')) {
      exponentNegative = input_[length] == '-';
      ++length;
    }
    while (length < limit && exponentDigits < 3 && IsDigit(input_[length])) {
      exponent = exponent * 10 + (input_[length] - '0');
      ++exponentDigits;
      ++length;
    }
  }
  const std::string_view literal = input_.substr(0, length);
  input_.remove_prefix(length);

  entry.value = 0;
  if (hasExponent && exponentDigits == 0) {
    malformedNumber_ = true;
    return TokNumber;
  }

  // A literal that starts with its point reads as if a 0 stood before it; a lone point
  // is 0. The conversion ignores the locale: the decimal separator is always a point.
  std::array<char, kMaxLiteralLength + 1> buffer;
  std::size_t used = 0;
  if (literal.front() == '.') buffer[used++] = '0';
  for (char ch : literal) buffer[used++] = ch;
  double value = 0;
  const auto result = std::from_chars(buffer.data(), buffer.data() + used, value);
  if (result.ec == std::errc::result_out_of_range) {
    const int signedExponent = exponentNegative ? -exponent : exponent;
    if (IsLargeLiteral(literal.substr(0, mantissaLength), signedExponent)) {
      throw ArithmeticError(kOverflowMessage);
    }
    value = 0;  // too small for a double
  } else if (result.ec != std::errc()) {
    value = 0;  // cannot happen for the digit runs read above
  }
  entry.value = value;
  return TokNumber;
}

TokenKind Scanner::ScanName(ParseEntry& entry) {
  const char first = input_.front();
  const int letter = first - 'A';
  for (int g = kNameGroups.begin[letter]; g < kNameGroups.begin[letter + 1]; ++g) {
    const std::uint8_t i = kNameGroups.order[g];
    const std::string_view name = kFunctionNames[i];
    // The first letter matches already.
    std::size_t k = 1;
    while (k < name.size() && k < input_.size() && input_[k] == name[k]) ++k;
    if (k == name.size()) {
      input_.remove_prefix(name.size());
      entry.name = static_cast<FunctionName>(i);
      return TokFunction;
    }
  }
  input_.remove_prefix(1);
  if (!IsNameLetter(first)) return TokBad;
  entry.letter = first;
  return TokLetter;
}

}  // namespace grafyx
