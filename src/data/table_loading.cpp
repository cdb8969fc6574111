/*
 * Holds the steps shared by loads: StartLoad runs before reading, then FailLoad or NameLoadedTable
 * ends the load. Both StartLoad and FailLoad raise the revision, reset the losses and the stamp,
 * and empty the whole grid.
 */
#include "data/table_loading.h"

#include "data/data_table.h"

namespace grafyx {

void StartLoad(DataTable& table) {
  ++table.revision;
  table.losses = {};
  table.stamp = {};
  table.grid.Clear();
  table.hasData = false;
  table.saved = false;
  table.colsUsed = 2;
  table.rowsUsed = 1;
}

FileOutcome FailLoad(DataTable& table) {
  ++table.revision;
  table.losses = {};
  table.stamp = {};
  table.grid.Clear();
  table.hasData = false;
  table.saved = false;
  table.colsUsed = 2;
  table.rowsUsed = 1;
  // Labels are written for 4 rows although rowsUsed is 1.
  WriteRowLabels(table, 1, 4);
  WriteColumnTitles(table, 1, 2);
  table.dataFileName.clear();
  table.caption = "    ";
  return {FileResult::Failed, kFileHandlingError};
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  // A mark anywhere but the very start stays, because only the prefix is checked.
  if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  return text;
}

void NameLoadedTable(DataTable& table, std::string_view path) {
  // rowsUsed and colsUsed must already be set by the load, since the labels and titles follow
  // them.
  WriteRowLabels(table, 1, table.rowsUsed);
  WriteColumnTitles(table, 1, table.colsUsed);
  table.dataFileName = path;
  table.caption = LoadedCaption(path);
}

}  // namespace grafyx
