#pragma once

#include "state/app_state.h"

namespace grafyx {

// The history of the current mode: x(t) and y(t) in parametric mode, f otherwise.
// Puts the current function(s) in front with graphColor; the fifth entry falls out.
void PushHistory(AppState& s);

// After a trace: recolours the newest entry when only the colour changed, and records
// a new function unless its trace failed (it then stays new).
void RecordDrawnFunction(AppState& s);

// Makes history entry `choice` (1..5) the current function and puts it in front.
void TakeFromHistory(AppState& s, int choice);

}  // namespace grafyx
