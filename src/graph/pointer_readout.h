#pragma once

#include <string>

#include "state/plot_mode.h"
#include "state/viewport.h"

namespace grafyx {

// The polar angle of (x, y) in [0, 2 pi), taken quadrant by quadrant; 3 pi / 2 at the origin.
double PolarAngle(double x, double y);

// The status bar text for the pointer at image pixel (X, Y): r and theta in polar mode,
// x and y in every other mode, with the system's decimal separator.
std::string PointerReadout(const Viewport& view, PlotMode plotMode, int X, int Y);

}  // namespace grafyx
