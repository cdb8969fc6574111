/*
 * Edits the used area of the grid in place. Inserts and deletes move cell text by copying
 * neighbouring cells, then empty the vacated row or column and relabel it, and each change raises
 * the revision. InsertRow, DeleteRow and DeleteColumn mark the table unsaved even when the
 * position is out of range, while AddColumn marks it only when it adds a column.
 */
#include "data/table_commands.h"

#include <algorithm>

#include "data/data_table.h"

namespace grafyx {

namespace {

int LastUsedColumn(const DataTable& table) {
  return std::min(table.colsUsed, kDataColumns);
}

void CopyRow(DataGrid& grid, int from, int to, int lastCol) {
  for (int col = 1; col <= lastCol; ++col) grid.SetCell(col, to, grid.Cell(col, from));
}

void EmptyRow(DataGrid& grid, int row, int lastCol) {
  for (int col = 1; col <= lastCol; ++col) grid.SetCell(col, row, "");
}

void EmptyColumn(DataGrid& grid, int col, int lastRow) {
  for (int row = 1; row <= lastRow; ++row) grid.SetCell(col, row, "");
}

}  // namespace

void InsertRow(DataTable& table, int row) {
  table.saved = false;
  if (row < 1 || row > table.rowsUsed) return;
  ++table.revision;
  DataGrid& grid = table.grid;
  const int lastCol = LastUsedColumn(table);
  // This makes row rowsUsed + 1 exist before the last used row is copied into it.
  grid.EnsureRows(table.rowsUsed + 2);
  // Copying bottom-up moves each row before it is overwritten. Inserting at row 2 of 3 copies row
  // 3 to 4 and row 2 to 3, then empties row 2.
  for (int r = table.rowsUsed; r >= row; --r) CopyRow(grid, r, r + 1, lastCol);
  ++table.rowsUsed;
  grid.SetCell(0, table.rowsUsed, RowLabel(table.rowsUsed));
  EmptyRow(grid, row, lastCol);
}

void DeleteRow(DataTable& table, int row) {
  table.saved = false;
  if (row < 1 || row > table.rowsUsed) return;
  ++table.revision;
  DataGrid& grid = table.grid;
  const int lastCol = LastUsedColumn(table);
  for (int r = row; r < table.rowsUsed; ++r) CopyRow(grid, r + 1, r, lastCol);
  EmptyRow(grid, table.rowsUsed, lastCol);
  // The vacated row loses its label.
  grid.SetCell(0, table.rowsUsed, kClearedHeader);
  // With a single used row that row is emptied but rowsUsed stays 1.
  if (table.rowsUsed > 1) --table.rowsUsed;
}

bool AddColumn(DataTable& table) {
  if (table.colsUsed >= kDataColumns) return false;
  table.saved = false;
  ++table.revision;
  ++table.colsUsed;
  WriteColumnTitles(table, 1, table.colsUsed);
  return true;
}

std::string DeleteColumnQuestion(int col) {
  return "Delete All of Column " + std::to_string(col) + "?";
}

void DeleteColumn(DataTable& table, int col) {
  table.saved = false;
  if (col < 1 || col > LastUsedColumn(table)) return;
  ++table.revision;
  DataGrid& grid = table.grid;
  const int lastCol = LastUsedColumn(table);
  // The cap keeps the copy inside the grid's rows.
  const int lastRow = std::min(table.rowsUsed, grid.RowCount() - 1);
  // Working left to right reads each column before it is overwritten. Deleting column 2 of 4
  // copies 3 to 2 and 4 to 3, then empties column 4.
  for (int c = col; c < lastCol; ++c) {
    for (int row = 1; row <= lastRow; ++row) grid.SetCell(c, row, grid.Cell(c + 1, row));
  }
  EmptyColumn(grid, lastCol, lastRow);
  grid.SetCell(lastCol, 0, kClearedHeader);
  if (table.colsUsed > 1) --table.colsUsed;
}

}  // namespace grafyx
