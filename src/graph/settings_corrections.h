#pragma once

#include "state/plot_mode.h"
#include "state/world_window.h"

namespace grafyx {

// The fixed corrections the settings dialogs apply after every run, OK or Cancel.
// They mend inverted or empty ranges silently instead of reporting them.

// Keeps the x domain inside the x axis range and running forwards (it may become a
// single point); keeps the t range running forwards.
void CorrectDomain(WorldWindow& world);

// Widens an empty or inverted axis range to 1, ties the domain to the x range (except
// in integration mode, where the domain is the interval of integration), derives the
// step from a changed x range, and forces step 1 while f(x) is plotted as a sequence.
void CorrectAxesBounds(WorldWindow& world, PlotMode plotMode, bool plotAsSequence);

// A zero step becomes 0.125; a negative one is taken as its magnitude.
void CorrectStepSize(WorldWindow& world);

}  // namespace grafyx
