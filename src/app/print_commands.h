#pragma once

class QPrinter;

namespace grafyx {

struct Snapshots;
class CommandConnection;
class GraphWindow;
class Interaction;

// File menu: Print Graph and Printer Set Up.
class PrintCommands {
 public:
  // `printer` is the one every print job goes to; the set-up dialog's choice stays.
  PrintCommands(const Snapshots& snapshots, Interaction& ui, GraphWindow& screen, QPrinter& printer)
      : snapshots_(snapshots), ui_(ui), screen_(screen), printer_(printer) {}

  void Connect(const CommandConnection& connection);
  void OnPrintGraph();
  void OnPrinterSetUp();

 private:
  const Snapshots& snapshots_;
  Interaction& ui_;
  GraphWindow& screen_;
  QPrinter& printer_;
};

}  // namespace grafyx
