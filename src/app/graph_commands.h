#pragma once

namespace grafyx {

class Program;

// Connects every command of the graph window's menu and controls to its handler.
void ConnectGraphCommands(Program& program);

// The handlers of the graph window's own commands (the settings dialogs, the Draw
// command, the function editor and the reference lines have files of their own).
void OnDraw(Program& program);
void OnCancelDraw(Program& program);
void OnDrawSpeed(Program& program);
void OnFunction(Program& program);
void OnVerticalLine(Program& program);
void OnRay(Program& program);
void OnPreviousFunctions(Program& program);
void OnListFunctionValues(Program& program);
void OnExit(Program& program);
void OnClearScreen(Program& program);
void OnDrawAxes(Program& program);
void OnChangeAxes(Program& program);
void OnGraphTitle(Program& program);
void OnLabelAxes(Program& program);
void OnResized(Program& program);

}  // namespace grafyx
