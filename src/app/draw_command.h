#pragma once

namespace grafyx {

class Program;

// The Draw command: traces the current mode's function, records it in the history,
// sets the formula caption and refreshes the snapshots; says so when the step is too small
// for the range, and reopens the function editor in its error form when the trace
// stopped on a syntax error. Otherwise the status area beside the graph says why the
// graph is empty (no point had a value) or may surprise (a parameter read at 0).
void DrawGraph(Program& program);

}  // namespace grafyx
