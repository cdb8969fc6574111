#include "state/app_state.h"

namespace grafyx {

void SetStandardColors(AppState& state) {
  state.choiceColor = {0xFF0000, 0x008000, 0x800080, 0x0000FF, 0x00FF00, 0xFFFFFF};
  state.areaBrushColor = 0xFFFFFF;
  state.areaPenColor = 0xFF0000;
  state.areaFillColor = 0xFF00FF;
  state.backColor = 0xFFFFFF;
}

}  // namespace grafyx
