#pragma once

#include <array>
#include <cstdint>

namespace grafyx {

// What an evaluation reads besides its text: the variables x, t and k, the parameters
// a..f and the root index n. A trace, an integration, Newton-Raphson and a series leave
// their last x, t or k here, where a number typed afterwards reads it.
struct EvalContext {
  double curX = 0;
  double curT = 0;
  std::int32_t seriesK = 0;
  // Parameters a..f: element 0 is a. They carry from one mode to the next.
  std::array<double, 6> paramValue{};
  double rootN = 1.0;
};

}  // namespace grafyx
