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
// of the bottom and left edges, each written over 13 blanks.
void DrawTickLabels(Canvas& window, const Viewport& view, const Appearance& looks);

// Tick label texts: fixed point with a point, width and decimals by the axis range.
std::string FormatXTick(double value, double min, double max);
std::string FormatYTick(double value, double min, double max);

// The y caption on its strip, centred and reading upward.
void DrawYCaption(Canvas& strip, const std::string& caption, Color color, int fontSize);

}  // namespace grafyx
