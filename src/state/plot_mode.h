#pragma once

namespace grafyx {

// What the graph window draws. Each mode is stored as its main-menu choice character.
enum class PlotMode : char {
  kRectangular = '1',
  kPolar = '2',
  kParametric = '3',
  kDataPoints = '4',
  kIntegration = '5',
  kQuit = '6',
};

// The character a mode is stored as.
constexpr char ModeChar(PlotMode mode) {
  return static_cast<char>(mode);
}

// The graph window's caption for a mode; empty for quit and unknown modes.
const char* ModeCaption(PlotMode plotMode);

}  // namespace grafyx
