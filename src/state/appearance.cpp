/*
 * Copies the six choice colours, the three integration colours and the background from a default
 * Appearance, leaving every other member as it is.
 */
#include "state/appearance.h"

namespace grafyx {

void SetStandardColors(Appearance& appearance) {
  const Appearance standard;
  appearance.choiceColor = standard.choiceColor;
  appearance.areaBrushColor = standard.areaBrushColor;
  appearance.areaPenColor = standard.areaPenColor;
  appearance.areaFillColor = standard.areaFillColor;
  appearance.backColor = standard.backColor;
}

}  // namespace grafyx
