#include "graph/parameter_caption.h"

#include <cmath>

#include "platform/number_format.h"

namespace grafyx {

namespace {

// "f =" keeps a blank so that its caption lines up with the wider letters before it.
constexpr const char* kPrefixes[6] = {"a=", "b=", "c=", "d=", "e=", "f ="};

}  // namespace

std::string ParameterValueText(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude > 10000000.0 || (magnitude > 0 && magnitude < 0.001)) {
    // At least two exponent digits with their sign: 1.235E+07.
    return FormatExponent(value, 3);
  }
  return FormatFixed(value, 8, 3).substr(0, 10);
}

std::string ParameterCaption(int index, double value) {
  return std::string(kPrefixes[index]) + ParameterValueText(value);
}

}  // namespace grafyx
