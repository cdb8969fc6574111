#pragma once

#include "platform/color.h"
#include "state/appearance.h"
#include "state/function_texts.h"

namespace grafyx {

// The history of the current mode: x(t) and y(t) in parametric mode, f otherwise.
// Puts the current function(s) in front in `color`; the fifth entry falls out.
void PushHistory(FunctionTexts& texts, Color color);

// After a trace: recolours the newest entry when only the colour changed, and records
// a new function unless its trace failed (it then stays new).
void RecordDrawnFunction(FunctionTexts& texts, const Appearance& looks, bool traceFailed);

// Makes history entry `choice` (1..5) the current function, drawn in its own colour,
// and puts it in front.
void TakeFromHistory(FunctionTexts& texts, Appearance& looks, int choice);

}  // namespace grafyx
