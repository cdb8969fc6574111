/*
 * Builds the results panel's texts from an IntegralResult: the integral and area with 5 decimals
 * in 10 characters, a caption by rule, and n right-aligned in 5.
 */
#include "numeric/integral_panel.h"

#include "platform/number_format.h"

namespace grafyx {

namespace {

std::string RightAligned(std::string text, std::size_t width) {
  // A longer text is kept whole, not cut: 123456 stays six characters.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string UsedCaption(AreaRule method) {
  switch (method) {
    case AreaRule::kTrapezoids: return "Trapezoids Used";
    case AreaRule::kSimpson: return "Subinterval Used";
    // Left ends, right ends, midpoints and any other rule all show this caption.
    default: return "Rectangles Used";
  }
}

}  // namespace

IntegralPanel IntegralPanelTexts(const IntegralResult& result) {
  return {"Integral Results", FormatFixed(result.sums.integral, 10, 5),
          FormatFixed(result.sums.area, 10, 5), UsedCaption(result.method),
          RightAligned(std::to_string(result.subintervals), 5)};
}

}  // namespace grafyx
