#include "app/print_commands.h"

#include <QPrinter>

#include "app/command_connection.h"
#include "app/hidden_graph_controls.h"
#include "app/program.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"
#include "windows/printer_output.h"

namespace grafyx {

void ConnectPrintCommands(Program& program) {
  ConnectGraphHandler(program, GraphCommand::PrintGraph, OnPrintGraph);
  ConnectGraphHandler(program, GraphCommand::PrinterSetUp, OnPrinterSetUp);
}

// The printed graph is the full graph without Draw, the speed panel and the status bar.
void OnPrintGraph(Program& program) {
  GraphWindow& window = *program.graphWindow;
  QString error;
  {
    const HiddenGraphControls hidden(window);
    window.CaptureGraph();
    if (program.ui.PrintDialog(&window, *program.printer)) {
      error = PrintGraphPicture(*program.printer, program.state.fullBitmap.Image());
    }
  }
  if (!error.isEmpty()) program.ui.ShowError(error);
}

void OnPrinterSetUp(Program& program) {
  program.graphWindow->CaptureGraph();
  program.ui.PrinterSetup(program.graphWindow.get(), *program.printer);
}

}  // namespace grafyx
