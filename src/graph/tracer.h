#pragma once

#include <optional>
#include <string>

#include "graph/draw_session.h"
#include "graph/trace_host.h"
#include "platform/canvas.h"
#include "state/appearance.h"
#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/viewport.h"
#include "state/world_window.h"

namespace grafyx {

// Whether a stroke from `from` to `to`, reaching `reach` pixels to each side, touches the
// image; what lies wholly beyond its edges leaves no mark.
bool ReachesImage(const Canvas& image, Point from, Point to, int reach);

// A step that no longer changes the variable it is added to: beside numbers as large
// as those of the range it is lost to rounding, and the trace would never get on.
struct StepTooSmall {
  double step;
  double from;
  double to;
};

// "The step 0.125 is too small for the range -1E300 to 1E300."
std::string StepTooSmallMessage(const StepTooSmall& stall);

// The parts of the state a trace works with: the evaluation context it steps and
// evaluates in, evalFailed, the mode's texts, the world window and the graph rectangle
// it draws in, and the colours, each handed in on its own.
struct TraceParts {
  TraceParts(EvalContext& context, DrawResults& results, const FunctionTexts& texts,
             const WorldWindow& world, const GraphGeometry& geometry, const Appearance& looks)
      : context(context),
        results(results),
        texts(texts),
        world(world),
        geometry(geometry),
        looks(looks) {}

  Viewport View() const { return ViewportOf(world, geometry); }

  EvalContext& context;
  DrawResults& results;
  const FunctionTexts& texts;
  const WorldWindow& world;
  const GraphGeometry& geometry;
  const Appearance& looks;
};

// The four tracers. Each steps its variable across its range, evaluates the mode's
// texts, skips undefined points, lifts the pen across jumps and writes the listing,
// letting events run between steps while the session's drawing goes on. A syntax error
// stops the trace and sets evalFailed. A trace whose step no longer moves its variable
// stops there and returns the step, for the caller to tell the user.
std::optional<StepTooSmall> TraceRectangular(const TraceParts& s, DrawSession& session,
                                             TraceHost& host);
std::optional<StepTooSmall> TraceSequence(const TraceParts& s, DrawSession& session,
                                          TraceHost& host);
std::optional<StepTooSmall> TracePolar(const TraceParts& s, DrawSession& session, TraceHost& host);
std::optional<StepTooSmall> TraceParametric(const TraceParts& s, DrawSession& session,
                                            TraceHost& host);

// Pen moves in world coordinates on the graph image, in the curve's colour; a segment
// and a symbol come after the drawing's pause.
void MoveToWorld(const Viewport& view, const Appearance& look, TraceHost& host, double x, double y);
void LineToWorld(const Viewport& view, const Appearance& look, const DrawSession& session,
                 TraceHost& host, double x, double y);
void PlotSymbol(const Viewport& view, const Appearance& look, const DrawSession& session,
                TraceHost& host, double x, double y);

// The draw delay for each position of the draw-speed track bar.
int DrawDelayForSpeed(int position);

}  // namespace grafyx
