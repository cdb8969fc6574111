#pragma once

#include <string>

namespace grafyx {

// The text of a parameter value in the parameter panel: fixed point, width 8 with 3
// decimals cut to 10 characters, or "0.000E+00" scientific form for values too large
// or too small (but not zero) to read in fixed point.
std::string ParameterValueText(double value);

// The caption of parameter `index` (0 = a .. 5 = f): its prefix and its value text.
std::string ParameterCaption(int index, double value);

}  // namespace grafyx
