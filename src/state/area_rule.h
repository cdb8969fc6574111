#pragma once

namespace grafyx {

// The rule that approximates an integral, stored as its number in the Area Choices window
// and in a lesson file: '1' to '5'.
enum class AreaRule : char {
  kLeftEnds = '1',
  kRightEnds = '2',
  kMidpoints = '3',
  kTrapezoids = '4',
  kSimpson = '5',
};

// The character a rule is stored as.
constexpr char RuleChar(AreaRule rule) {
  return static_cast<char>(rule);
}

}  // namespace grafyx
