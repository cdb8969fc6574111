#pragma once

#include <string>

#include "numeric/integration.h"

namespace grafyx {

// The texts of the graph window's integration results panel after a Draw.
struct IntegralPanel {
  std::string heading;   // "Integral Results"
  std::string integral;  // the integral, 5 decimals in 10 characters, with a point
  std::string area;      // the area, in the same form
  std::string caption;   // what the rule used: rectangles, trapezoids or subintervals
  std::string count;     // n in 5 characters
};

IntegralPanel IntegralPanelTexts(const IntegralResult& result);

}  // namespace grafyx
