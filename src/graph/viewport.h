#pragma once

#include <utility>

#include "platform/geometry.h"
#include "state/plot_mode.h"
#include "state/viewport.h"

namespace grafyx {

// The integer nearest to v, halves to the even neighbour: the rounding of every
// pixel coordinate and of every integer taken from a real.
long long Nearest(long double v);

// The graph window's size for a screen: 0.9 of its width, 0.88 of its height.
struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize GraphWindowSize(int screenWidth, int screenHeight);

// The graph rectangle (left, top, right, bottom in client pixels) for a window of
// W x H in a mode: square in polar and parametric modes.
Rect GraphRectangle(int windowWidth, int windowHeight, PlotMode plotMode);

// Where the graph image sits: one pixel inside the rectangle.
Rect ImageBounds(const Viewport& view);

Point WorldToPixel(const Viewport& view, double x, double y);
Point WorldToImage(const Viewport& view, double x, double y);
std::pair<double, double> PixelToWorld(const Viewport& view, int px, int py);

}  // namespace grafyx
