#pragma once

namespace grafyx {

// The character held in plotMode: what the graph window draws.
enum PlotMode : char {
  kRectangular = '1',
  kPolar = '2',
  kParametric = '3',
  kDataPoints = '4',
  kIntegration = '5',
  kQuit = '6',
};

// The graph window's caption for a mode; empty for quit and unknown modes.
const char* ModeCaption(char plotMode);

}  // namespace grafyx
