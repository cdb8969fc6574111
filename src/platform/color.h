#pragma once

#include <cstdint>

class QColor;

namespace grafyx {

// Colours are 32-bit values laid out 0x00BBGGRR: 0xFF0000 is blue, 0x0000FF red.
using Color = std::uint32_t;

constexpr int RedOf(Color c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Color MakeColor(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

}  // namespace grafyx
