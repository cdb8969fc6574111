#pragma once

#include <cstdint>

#include "expr/function_name.h"

namespace grafyx {

// One entry of the parser stack, and the work record the scanner fills with the
// attribute of the token it returns. A function entry carries a name and no value;
// every other entry carries a value (a letter entry also its letter).
struct ParseEntry {
  std::uint8_t state = 0;
  char letter = 0;
  FunctionName name = FunctionName::Abs;
  double value = 0;
};

}  // namespace grafyx
