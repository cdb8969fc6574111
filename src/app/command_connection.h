#pragma once

#include "windows/graph_window.h"

namespace grafyx {

class Program;

// Connects a graph-window command to its handler; the command stops a running drawing
// first and runs once the trace has unwound.
void ConnectGraphHandler(Program& program, GraphCommand command, void (*handler)(Program&));

}  // namespace grafyx
