#pragma once

#include "data/table_clearing.h"

class QPrinter;
class QString;

namespace grafyx {

struct EvalContext;
struct FunctionTexts;
class ConfirmDialog;
struct DataTable;
class DataWindow;
class GraphWindow;
class Interaction;

// How a Save went.
enum class SaveOutcome {
  Saved,          // the file holds the table
  NothingToSave,  // no cell of the table has a value: nothing was written
  Cancelled,      // no file name was chosen, or the user chose not to write over the file
  Failed,         // the file could not be written; the user was told why
};

// The File menu of the data window.
class DataFileCommands {
 public:
  struct Windows {
    DataWindow& data;
    ConfirmDialog& confirm;
    GraphWindow& graph;
  };
  // `printer` is the one every print job goes to.
  DataFileCommands(const EvalContext& variables, FunctionTexts& texts, Interaction& ui,
                   DataTable& table, const Windows& windows, QPrinter& printer)
      : variables_(variables),
        texts_(texts),
        ui_(ui),
        table_(table),
        windows_(windows),
        printer_(printer) {}

  SaveOutcome SaveData();
  SaveOutcome SaveDataAs();
  void NewData();
  void OpenData();
  // A data file dropped on the data window: opened as Open opens the file chosen.
  void OpenDroppedData(const QString& path);
  void CloseData();
  // Prints the used area, titles and labels included, after the check that saving makes.
  void PrintData();
  // Exit and Plot Your Data: back to the graph window, asking first about unsaved data.
  void LeaveData();
  // The question before unsaved data is cleared (Close, New, Open) or left (Exit, Plot
  // Your Data). Its answer is left in the table's mayClear or mayLeave: Yes saves first
  // and lets the command go on only when the table was saved or held nothing to save; No
  // goes on without saving (before clearing, the rows are emptied at once); Cancel stops
  // the command. When saving over the table's file would lose what its load could not
  // keep, the question says so and Yes saves under a new name (Save As).
  void AskToSave(SaveAsker asker);
  // Before the program ends: typed or loaded data that is not on disk is asked about as
  // before a Close, with the data window in view. True when the program may end (the
  // table was saved, thrown away, or held nothing unsaved); false after Cancel or a
  // failed save.
  bool SettleTableBeforeQuit();

 private:
  SaveOutcome WriteTable();
  SaveOutcome SaveUnderNewName();
  // Before a file is opened: a changed table is asked about. False when the user kept it.
  bool SettleBeforeOpen();
  void OpenNamedData(const QString& name);

  const EvalContext& variables_;
  FunctionTexts& texts_;
  Interaction& ui_;
  DataTable& table_;
  Windows windows_;
  QPrinter& printer_;
};

}  // namespace grafyx
