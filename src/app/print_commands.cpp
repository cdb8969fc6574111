/*
 * Carries out the Print Graph and Printer Set Up commands on the one shared printer. Both capture
 * the graph window's picture first. Print Graph then names the job, shows the print dialog and
 * prints the full snapshot only when the dialog is accepted. Printer Set Up only shows the set-up
 * dialog.
 */
#include "app/print_commands.h"

#include <QPrinter>

#include "app/command_connection.h"
#include "app/hidden_graph_controls.h"
#include "platform/interaction.h"
#include "state/snapshots.h"
#include "windows/graph_window.h"
#include "windows/print_job.h"
#include "windows/printer_output.h"

namespace grafyx {

void PrintCommands::Connect(const CommandConnection& connection) {
  connection.Graph(screen_, GraphCommand::PrintGraph, [this] { OnPrintGraph(); });
  connection.Graph(screen_, GraphCommand::PrinterSetUp, [this] { OnPrinterSetUp(); });
}

// The printed graph is the full graph without Draw, the speed panel and the status bar.
void PrintCommands::OnPrintGraph() {
  GraphWindow& window = screen_;
  QString error;
  {
    const HiddenGraphControls hidden(window);
    window.CaptureGraph();
    NamePrintJob(printer_, PrintJob::Graph);
    if (ui_.PrintDialog(&window, printer_)) {
      error = PrintGraphPicture(printer_, snapshots_.fullBitmap.Image());
    }
  }
  // The error is reported outside the block, after `hidden` has gone out of scope.
  if (!error.isEmpty()) ui_.ShowError(error);
}

void PrintCommands::OnPrinterSetUp() {
  screen_.CaptureGraph();
  ui_.PrinterSetup(&screen_, printer_);
}

}  // namespace grafyx
