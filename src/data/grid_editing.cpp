/*
 * Handles the grid's focus and cell editing. EnterGrid resets an empty table's file and used area,
 * BeginEdit widens the used area to the cell about to be edited, and CommitEdit stores the entry
 * as the cell form of its value, marking the table unsaved and changed.
 */
#include "data/grid_editing.h"

#include "data/cell_form.h"
#include "data/data_table.h"

namespace grafyx {

namespace {
bool IsDataCell(const DataTable& table, int col, int row) {
  // Column 0 and row 0 hold labels and titles, so only columns 1..5 and rows below RowCount are
  // data.
  return col >= 1 && col <= kDataColumns && row >= 1 && row < table.grid.RowCount();
}
}  // namespace

bool EnterGrid(DataTable& table) {
  table.mayLeave = true;
  table.mayClear = true;
  if (table.hasData) return false;
  table.dataFileName.clear();
  table.losses = {};
  table.stamp = {};
  table.caption = "    ";
  table.saved = false;
  table.validData = true;
  table.colsUsed = 2;
  table.rowsUsed = 4;
  WriteRowLabels(table, 1, 4);
  WriteColumnTitles(table, 1, 2);
  return true;
}

void BeginEdit(DataTable& table, int col, int row) {
  if (!IsDataCell(table, col, row)) return;
  if (table.rowsUsed < row) table.rowsUsed = row;
  // rowsUsed may lie beyond the grid's rows, and SetCell throws outside it, so the label is
  // written only when the row exists.
  if (table.grid.Contains(0, table.rowsUsed)) {
    table.grid.SetCell(0, table.rowsUsed, RowLabel(table.rowsUsed));
  }
  if (table.colsUsed < col) table.colsUsed = col;
  // Only the last used column gets a title, which may be one that was not edited: editing column 2
  // while three are used titles column 3.
  table.grid.SetCell(table.colsUsed, 0, EditedColumnTitle(table.colsUsed));
  table.saved = false;
}

std::string CommitEdit(DataTable& table, int col, int row, std::string_view entry,
                       const EvalContext& context) {
  table.saved = false;
  std::string text;
  if (!entry.empty()) {
    const std::optional<double> value = Dconvert(entry, context);
    text = value ? CellText(*value) : std::string(kMissingValue);
  }
  // Outside the data cells nothing is stored, yet the text is still returned and the revision
  // counted.
  if (IsDataCell(table, col, row)) table.grid.SetCell(col, row, text);
  ++table.revision;
  table.hasData = true;
  return text;
}

}  // namespace grafyx
