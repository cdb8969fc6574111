#pragma once

#include <array>
#include <cstdint>

namespace grafyx {

// What an evaluation reads besides its text, and what it says about its result: the
// variables x, t and k, the parameters a..f, the root index n, and the two flags.
struct EvalContext {
  double curX = 0;
  double curT = 0;
  std::int32_t seriesK = 0;
  // Parameters a..f: element 0 is a. They carry from one mode to the next.
  std::array<double, 6> paramValue{};
  double rootN = 1.0;
  // Not a valid expression; no value at this point.
  bool evalError = false;
  bool evalUndefined = false;
};

}  // namespace grafyx
