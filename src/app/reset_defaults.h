#pragma once

#include "state/plot_mode.h"

namespace grafyx {

class Program;

// Puts AppState and the companion windows back to their defaults.
void ResetDefaults(Program& program);

// Sets plotMode to `mode` (any but quit), prepares it and opens the graph window.
void ChooseMode(Program& program, PlotMode mode);

// Choice 6: sets plotMode to quit, beeps and closes the main menu, which ends the program.
void QuitFromMainMenu(Program& program);

}  // namespace grafyx
