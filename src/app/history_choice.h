#pragma once

namespace grafyx {

class Program;

// The Previous Functions dialog: lists the history of the current mode in the colours
// the functions were drawn in, and makes the chosen entry the current function.
void ChooseFromHistory(Program& program);

}  // namespace grafyx
