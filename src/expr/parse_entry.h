#pragma once

#include <cstdint>

#include "expr/function_name.h"

namespace grafyx {

// One entry of the parser stack, and the work record the scanner fills with the
// attribute of the token it returns. A function entry carries a name and no value;
// every other entry carries a value (a letter entry also its letter). No member
// initialisers: the stack is not cleared before each evaluation, only written.
struct ParseEntry {
  std::uint8_t state;
  char letter;
  FunctionName name;
  double value;
};

}  // namespace grafyx
