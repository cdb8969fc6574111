#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/color.h"

namespace grafyx {

// How the graph looks: its colours, the integration shading, the font size, the title
// and the axis captions.
struct Appearance {
  Color graphColor = 0xFF0000;
  Color axesColor = 0xFF00FF;
  Color tickColor = 0xFF0000;
  Color fontColor = 0xFF0000;
  Color backColor = 0xFFFFFF;
  Color prevBackColor = 0xFFFFFF;
  Color axesEraseColor = 0xFFFFFF;
  bool colorChanged = false;  // the last colour chosen differs from the one before
  std::array<Color, 6> choiceColor{0xFF0000, 0x008000, 0x800080, 0x0000FF, 0x00FF00, 0xFFFFFF};
  Color areaBrushColor = 0xFFFFFF;
  Color areaPenColor = 0xFF0000;
  Color areaFillColor = 0xFF00FF;
  std::int32_t fontSize = 12;
  std::string xAxisLabel;
  std::string yAxisLabel;
  std::string graphTitle;  // at most 50 characters
};

// The six standard colours and the integration colours; backColor becomes white.
void SetStandardColors(Appearance& appearance);

}  // namespace grafyx
