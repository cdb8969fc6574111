#pragma once

#include "graph/tracer.h"

namespace grafyx {

struct AppState;
struct DataTable;

// Draws the data symbol of AppState::dataSymbol (1 "o", 2 "+", 3 "x", 4 ".") at the
// world point (x, y) on the graph image in fontColor, centred by offsets measured with
// the size-14 font, then pauses drawDelay.
void DrawDataSymbol(AppState& s, TraceHost& host, double x, double y);

enum class PlotResult { Finished, Cancelled };

// Plots the used rows of the table as they stand (no check): a symbol for every row
// whose two cells have values, then, when dataConnect is set, a line through those
// points that starts afresh after each row without values. Events are let run before
// each row; when Cancel Draw has cleared `drawing` the plot stops there and leaves
// `drawing` set. The world bounds are the graph's own and stay as they are.
PlotResult PlotIt(AppState& s, const DataTable& table, TraceHost& host, int xColumn, int yColumn);

}  // namespace grafyx
