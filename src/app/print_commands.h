#pragma once

namespace grafyx {

class Program;

// File menu: Print Graph and Printer Set Up.
void ConnectPrintCommands(Program& program);

void OnPrintGraph(Program& program);
void OnPrinterSetUp(Program& program);

}  // namespace grafyx
