#pragma once

#include "data/table_clearing.h"

namespace grafyx {

class Program;

// How a Save went.
enum class SaveOutcome {
  Saved,          // the file holds the table
  NothingToSave,  // no cell of the table has a value: nothing was written
  Cancelled,      // no file name was chosen
  Failed,         // the file could not be written; the user was told why
};

// The File menu of the data window.
SaveOutcome SaveData(Program& program);
SaveOutcome SaveDataAs(Program& program);
void NewData(Program& program);
void OpenData(Program& program);
void CloseData(Program& program);
// Prints the used area, titles and labels included, after the check that saving makes.
void PrintData(Program& program);
// Exit and Plot Your Data: back to the graph window, asking first about unsaved data.
void LeaveData(Program& program);

// The question before unsaved data is cleared (Close, New, Open) or left (Exit, Plot Your
// Data). Its answer is left in the table's mayClear or mayLeave: Yes saves first and
// lets the command go on only when the table was saved or held nothing to save; No
// goes on without saving (before clearing, the rows are emptied at once); Cancel stops
// the command.
void AskToSave(Program& program, SaveAsker asker);

// Before the program ends: typed or loaded data that is not on disk is asked about as
// before a Close, with the data window in view. True when the program may end (the table
// was saved, thrown away, or held nothing unsaved); false after Cancel or a failed save.
bool SettleTableBeforeQuit(Program& program);

}  // namespace grafyx
