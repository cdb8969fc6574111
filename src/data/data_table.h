#pragma once

#include <string>
#include <string_view>

#include "data/data_grid.h"
#include "data/file_stamp.h"
#include "data/load_losses.h"

namespace grafyx {

// The data window's table: the grid of cell texts, the used area that saving,
// printing, statistics and plotting look at, the current file and the flags that carry
// the user's answers between the file commands. The window shows it and keeps nothing
// of its own beyond the cursor.
struct DataTable {
  DataGrid grid;

  // The used area: data columns 1..colsUsed and data rows 1..rowsUsed.
  int colsUsed = 2;
  int rowsUsed = 4;

  std::string dataFileName;      // full path; empty when the table has no file
  std::string caption = "    ";  // what the window's title shows

  bool saved = false;      // nothing to ask before the table is cleared or left
  bool hasData = false;    // typed-in or loaded data is held
  bool mayLeave = true;    // Exit and Plot Your Data may go ahead
  bool mayClear = true;    // Close may clear the table
  bool validData = false;  // the last check found a cell with a value

  // What saving over dataFileName would lose of the file the table was loaded from;
  // nothing once the table has been saved.
  LoadLosses losses;
  // dataFileName as the last load or save left it on disk.
  FileStamp stamp;
  // Counts the changes of the cells and the used area by loads, edits and the table
  // commands, so that figures computed from the table can tell they are out of date.
  unsigned revision = 0;
};

// Header texts: "  7" labels row 7; "     Col 3" titles column 3, "   Col 3" when a
// cell of a new column is edited; a removed last row or column keeps two blanks.
inline constexpr std::string_view kClearedHeader = "  ";
std::string RowLabel(int row);
std::string ColumnTitle(int col);
std::string EditedColumnTitle(int col);

// Labels of rows first..last and titles of columns first..last, as far as they lie in
// the grid.
void WriteRowLabels(DataTable& table, int first, int last);
void WriteColumnTitles(DataTable& table, int first, int last);

// The window's caption for a loaded file (its name without the folder) and for a file
// named by Save As (the full path).
std::string LoadedCaption(std::string_view path);
std::string SavedAsCaption(std::string_view path);

}  // namespace grafyx
