#pragma once

namespace grafyx {

class Program;

// Puts AppState and the companion windows back to their defaults.
void ResetDefaults(Program& program);

// Prepares the mode in plotMode ('1'..'5') and opens the graph window.
void Chosen(Program& program);

}  // namespace grafyx
