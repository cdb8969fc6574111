#pragma once

#include "state/appearance.h"
#include "state/data_choices.h"
#include "state/draw_flow.h"
#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/numeric_settings.h"
#include "state/snapshots.h"
#include "state/viewport.h"
#include "state/world_window.h"

namespace grafyx {

// The program-wide state: one instance for the whole run, made of its parts. A function
// takes the parts it reads or writes, and the whole record converts to each of them, so
// a caller holding the record passes it as it is. Reals are doubles in storage;
// arithmetic on them runs in long double.
struct AppState : EvalContext,
                  WorldWindow,
                  FunctionTexts,
                  Appearance,
                  NumericSettings,
                  DataChoices,
                  DrawFlow,
                  DrawResults,
                  GraphGeometry,
                  Snapshots {
  AppState() = default;
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  // The world window shown in the graph rectangle, for the mappings between them.
  operator Viewport() const { return ViewportOf(*this, *this); }
};

// A mode choice starts the state afresh, part by part, keeping what carries from one mode
// to the next: the domain the choice has set, the mode, the colour choices and the
// integration colours, the series outcome and the Newton start, the data plot's symbol
// and the analyses on show, how the last trace ended and which listings hold rows, and
// the variables and parameters. The drawing flow, the graph geometry and the snapshots
// are not touched.
void RenewForNewMode(AppState& s);

}  // namespace grafyx
