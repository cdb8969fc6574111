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

}  // namespace grafyx
