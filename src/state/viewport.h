#pragma once

#include "platform/geometry.h"
#include "state/graph_geometry.h"
#include "state/world_window.h"

namespace grafyx {

// The mapping between the plane and the window's pixels, as one small value: the world
// window the graph shows and the graph rectangle it is shown in.
struct Viewport {
  double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
  Rect graph;  // left, top, right, bottom in client pixels
};

inline Viewport ViewportOf(const WorldWindow& world, const GraphGeometry& geometry) {
  return {world.xMin,
          world.xMax,
          world.yMin,
          world.yMax,
          {geometry.graphLeft, geometry.graphTop, geometry.graphRight, geometry.graphBottom}};
}

}  // namespace grafyx
