#pragma once

#include "graph/draw_session.h"
#include "graph/trace_host.h"
#include "state/appearance.h"
#include "state/data_choices.h"
#include "state/eval_context.h"
#include "state/graph_geometry.h"
#include "state/viewport.h"
#include "state/world_window.h"

namespace grafyx {

struct DataTable;

// The parts of the state a data plot works with: the variables the cells' expressions read, the
// world window in the graph rectangle, the colours, and the plot's symbol and joining line.
struct PlotParts {
  PlotParts(const EvalContext& context, const Viewport& view, const Appearance& looks,
            const DataChoices& choices)
      : context(context), view(view), looks(looks), choices(choices) {}
  PlotParts(const EvalContext& context, const WorldWindow& world, const GraphGeometry& geometry,
            const Appearance& looks, const DataChoices& choices)
      : PlotParts(context, ViewportOf(world, geometry), looks, choices) {}

  const EvalContext& context;
  Viewport view;
  const Appearance& looks;
  const DataChoices& choices;
};

// Draws the data symbol of dataSymbol (1 "o", 2 "+", 3 "x", 4 ".") at the world point
// (x, y) on the graph image in fontColor, centred by offsets measured with the size-14
// font, then makes the drawing's pause.
void DrawDataSymbol(const PlotParts& s, const DrawSession& session, TraceHost& host, double x,
                    double y);

enum class PlotResult { Finished, Cancelled };

// Plots the used rows of the table as they stand (no check): a symbol for every row
// whose two cells have values, then, when dataConnect is set, a line through those
// points that starts afresh after each row without values. The plot is a drawing of the
// session: events are let run before each row, and when Cancel Draw or a command has
// stopped it meanwhile the plot stops there, leaving `drawing` set for the scope around
// it to clear. The world bounds are the graph's own and stay as they are.
PlotResult PlotIt(const PlotParts& s, const DataTable& table, DrawSession& session, TraceHost& host,
                  int xColumn, int yColumn);

}  // namespace grafyx
