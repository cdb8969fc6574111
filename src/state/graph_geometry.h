#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace grafyx {

// Where the graph sits: its rectangle in client pixels of the graph window, the screen
// the window was sized for, and the picture areas cut from the window.
struct GraphGeometry {
  std::int32_t graphLeft = 0, graphTop = 0, graphRight = 0, graphBottom = 0;
  std::int32_t screenWidth = 0, screenHeight = 0;
  std::int32_t labelMargin = 0;
  std::int32_t menuHeight = 0;
  Rect imageRect, clearRect, fullRect;
};

}  // namespace grafyx
