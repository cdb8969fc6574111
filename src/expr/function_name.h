#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace grafyx {

// The built-in functions, in the order the scanner tries their names: a longer name
// is always tried before a shorter one it begins with (ATAN before TAN, SQRT before
// SQR, UN before U).
enum class FunctionName : std::uint8_t {
  Abs,
  Atan,
  Tan,
  Cos,
  Acos,
  Exp,
  Int,
  Ln,
  Log,
  Round,
  Sin,
  Asin,
  Sqrt,
  Sqr,
  Trunc,
  Un,
  Fac,
  Har,
  Nroot,
  U,
};

inline constexpr std::array<std::string_view, 20> kFunctionNames = {
    "ABS", "ATAN", "TAN",  "COS", "ACOS",  "EXP", "INT", "LN",  "LOG",   "ROUND",
    "SIN", "ASIN", "SQRT", "SQR", "TRUNC", "UN",  "FAC", "HAR", "NROOT", "U",
};

constexpr std::string_view NameOf(FunctionName f) {
  return kFunctionNames[static_cast<std::size_t>(f)];
}

}  // namespace grafyx
