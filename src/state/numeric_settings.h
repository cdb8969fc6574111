#pragma once

#include <cstdint>

#include "state/area_rule.h"

namespace grafyx {

// The choices of the numerical methods: the integration rule and its subintervals, the
// series range, and the Newton-Raphson start.
struct NumericSettings {
  std::int32_t subintervals = 10;
  AreaRule areaMethod = AreaRule::kTrapezoids;
  std::int32_t seriesFrom = 1, seriesTo = 10;
  bool seriesFailed = false;  // the last sum stopped on a term that is not an expression
  double newtonStart = 0;     // the Newton-Raphson start as last typed or opened
};

}  // namespace grafyx
