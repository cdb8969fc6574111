#pragma once

namespace grafyx {

class Program;

// Connects the data window's menu and button, the regression dialog and the graph
// window's data commands (Plot Data, Data Table, Features) to their handlers.
void ConnectDataCommands(Program& program);

// The graph window's data commands.
void OnDataTable(Program& program);
void OnFeatures(Program& program);
void OnPlotData(Program& program);

// The table commands and the statistics of the data window.
void OnInsertRow(Program& program);
void OnDeleteRow(Program& program);
void OnAddColumn(Program& program);
void OnDeleteColumn(Program& program);
void OnDescriptive(Program& program);
void OnLinearRegression(Program& program);
// The regression dialog's Continue.
void OnRegress(Program& program);

// The graph window's Exit: the data window and the regression dialog go.
void CloseDataWindows(Program& program);

}  // namespace grafyx
