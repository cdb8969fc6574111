#pragma once

#include <string>

#include "platform/canvas.h"
#include "state/appearance.h"
#include "state/viewport.h"

namespace grafyx {

// The frame's pen colour: the background once Clear Screen has asked for an erased
// frame, the tick colour otherwise.
Color FrameColor(const Appearance& looks, bool frameErased);

// The open five-point polyline around the graph rectangle, one pixel wide.
void DrawFramePolyline(Canvas& window, const Viewport& view, const Appearance& looks,
                       Color penColor);

// The two dash-dot axis lines through world zero, each only when zero lies strictly
// inside its range. Leaves the image pen solid, graphColor, width 2.
void DrawAxes(Canvas& image, const Viewport& view, const Appearance& looks);

// Eleven small ticks along each axis line (drawn when zero lies within the range,
// bounds included), in the canvas's current pen width.
void DrawImageTicks(Canvas& image, const Viewport& view, const Appearance& looks);

// Outer ticks on the bottom, left and right edges, and a label at every second tick
// of the bottom and left edges, each written over 13 blanks, set as FitTickLabels says.
void DrawTickLabels(Canvas& window, const Viewport& view, const Appearance& looks);

// The room the tick labels of these axes take around the graph rectangle, measured in
// the window canvas's font at `fontSize`: left of the rectangle (the widest y label and
// the 10 pixels before the rectangle), right of it (half the last x label), the height of
// a label, and the least distance between two labelled ticks along the bottom (across)
// and up the left edge (down) at which labels of this size stay apart.
struct TickLabelRoom {
  int left = 0;
  int right = 0;
  int height = 0;
  int across = 0;
  int down = 0;
  friend bool operator==(const TickLabelRoom&, const TickLabelRoom&) = default;
};
TickLabelRoom MeasureTickLabels(Canvas& window, const Viewport& view, int fontSize);

// How the labels are set on this rectangle: in fontSize where they have room, smaller
// where the labels (and the blanks under them) would run into each other, and along the
// bottom in two rows, every other label one line lower, where even small figures would
// meet side by side. depth is how far below the rectangle the bottom labels reach.
struct TickLabelFit {
  int size = 0;
  bool twoRows = false;
  int depth = 0;
};
TickLabelFit FitTickLabels(Canvas& window, const Viewport& view, const Appearance& looks);

// Tick label texts: fixed point with a point, width and decimals by the axis range; a
// text longer than the 13 blanks under it takes the E-form (-1.000E+308) instead.
std::string FormatXTick(double value, double min, double max);
std::string FormatYTick(double value, double min, double max);

// The y caption on its strip, centred and reading upward.
void DrawYCaption(Canvas& strip, const std::string& caption, Color color, int fontSize);

}  // namespace grafyx
