#pragma once

#include <string>

namespace grafyx {

struct DataTable;

// The table commands of the data window's menu bar, on the used area. Each marks the
// table unsaved.

// Rows row..rowsUsed move down one; row `row` is left empty. Nothing moves when the row
// lies below the used area. The grid grows when the used rows already fill it.
void InsertRow(DataTable& table, int row);

// Rows below `row` move up one and the last used row is emptied and unlabelled;
// rowsUsed never drops below 1. Nothing moves when the row lies below the used area.
void DeleteRow(DataTable& table, int row);

// One more used column, and the titles rewritten. Refused (false, nothing changes)
// when all five data columns are in use already.
bool AddColumn(DataTable& table);

// The question asked before DeleteColumn: "Delete All of Column 3?".
std::string DeleteColumnQuestion(int col);

// After the answer Yes: columns right of `col` move left one over the used rows and the
// last used column is emptied and untitled; colsUsed never drops below 1. Nothing moves
// when the column lies right of the used area.
void DeleteColumn(DataTable& table, int col);

}  // namespace grafyx
