#pragma once

#include <string>

namespace grafyx {

struct FunctionTexts;

// The formula line under the graph for the current mode: "Y= f", "R= r" in polar mode,
// "X= x ;    Y= y" in parametric mode.
std::string FormulaCaption(const FunctionTexts& texts);

}  // namespace grafyx
