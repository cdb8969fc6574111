#pragma once

#include "state/appearance.h"
#include "state/data_choices.h"
#include "state/draw_flow.h"
#include "state/draw_results.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/snapshots.h"
#include "state/viewport.h"
#include "state/world_window.h"

namespace grafyx {

// The parts of the program's state the graph window shows and lays out. The window reads the mode,
// the world window, the colours and the drawing flow; it lays out the graph rectangle and sizes the
// snapshots, and a new mode resets the data symbol and the drawn flag.
struct GraphWindowParts {
  GraphWindowParts(const FunctionTexts& texts, const WorldWindow& world, const Appearance& looks,
                   DataChoices& data, const DrawFlow& flow, DrawResults& results,
                   GraphGeometry& geometry, Snapshots& snapshots)
      : texts(texts),
        world(world),
        looks(looks),
        data(data),
        flow(flow),
        results(results),
        geometry(geometry),
        snapshots(snapshots) {}

  Viewport View() const { return ViewportOf(world, geometry); }

  const FunctionTexts& texts;
  const WorldWindow& world;
  const Appearance& looks;
  DataChoices& data;
  const DrawFlow& flow;
  DrawResults& results;
  GraphGeometry& geometry;
  Snapshots& snapshots;
};

}  // namespace grafyx
