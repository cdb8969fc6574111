#pragma once

#include <string>

namespace grafyx {

struct DataTable;

// Close, once it may clear: the used area with its titles and labels is emptied and
// the table starts again with no file, 2 columns by 1 row. (The window also sets
// plotMode to data points and puts the cursor on the first cell.)
void ClearTable(DataTable& table);

// The answer No to the question before clearing: the used rows are emptied, labels
// included, titles kept, and the table holds no data.
void DiscardTable(DataTable& table);

// Who asks before the table is cleared or left.
enum class SaveAsker { Close, Leave };  // Close, New, Open / Exit, Plot Your Data

// "Save the File  <name> ?" before clearing, "Save the File  <name>  for plotting?"
// before leaving.
std::string SaveQuestion(const DataTable& table, SaveAsker asker);

// Whether saving the table over its file would lose what the load of that file could not
// keep: the question before clearing or leaving it then offers a new name instead.
bool SaveOverWouldLose(const DataTable& table);

// The save question when saving over the file would lose some of it: the question, then
// what would be lost and that Yes saves under a new name.
std::string SaveUnderNewNameQuestion(const DataTable& table, SaveAsker asker);

}  // namespace grafyx
