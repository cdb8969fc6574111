#pragma once

#include <stdexcept>

namespace grafyx {

// Overflow, division by zero or an invalid operation outside the evaluator's guards.
// It abandons the command in progress; the window layer shows the message and the
// program goes on.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowMessage = "Floating point overflow";
inline constexpr const char* kZeroDivideMessage = "Division by zero";
inline constexpr const char* kInvalidOpMessage = "Invalid floating point operation";

}  // namespace grafyx
