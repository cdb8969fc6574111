#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace grafyx {

// The values the one-letter names of an expression stand for, read when the parser
// reduces the letter. P is the constant pi and needs no entry.
struct Variables {
  double x = 0;                    // X
  double t = 0;                    // T: the curve parameter, theta in polar mode
  std::int32_t k = 0;              // K: the series index
  std::array<double, 6> params{};  // A..F; element 0 is A
  double n = 1;                    // N: the root of NROOT
};

// P: pi rounded to double.
inline constexpr double kPiDouble = 3.141592653589793;

// Where in Variables the double that A..F, N, T or X names is kept; the compiled form
// keeps this offset instead of the letter.
constexpr std::size_t OffsetOfLetter(char letter) {
  switch (letter) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
      return offsetof(Variables, params) + static_cast<std::size_t>(letter - 'A') * sizeof(double);
    case 'N': return offsetof(Variables, n);
    case 'T': return offsetof(Variables, t);
    default: return offsetof(Variables, x);
  }
}

inline double DoubleAt(const Variables& variables, std::size_t offset) {
  double value;
  std::memcpy(&value, reinterpret_cast<const char*>(&variables) + offset, sizeof value);
  return value;
}

// The value of a one-letter name; the scanner lets through only A..F, K, N, P, T, X.
inline double LetterValue(char letter, const Variables& variables) {
  if (letter == 'P') return kPiDouble;
  if (letter == 'K') return static_cast<double>(variables.k);
  return DoubleAt(variables, OffsetOfLetter(letter));
}

}  // namespace grafyx
