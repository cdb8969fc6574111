#pragma once

#include <array>
#include <cstdint>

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

}  // namespace grafyx
