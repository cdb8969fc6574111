/*
 * Recounts the used rows and then rewrites every cell of the used area as the cell form of its
 * value or the missing marker. CountTheRows must run first, because the rewrite loop stops at
 * rowsUsed.
 */
#include "data/table_check.h"

#include <algorithm>

#include "data/cell_form.h"
#include "data/data_table.h"

namespace grafyx {

void CountTheRows(DataTable& table) {
  const DataGrid& grid = table.grid;
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  int longest = 0;
  for (int col = 1; col <= lastCol; ++col) {
    int row = 1;
    while (row < grid.RowCount() && !grid.Cell(col, row).empty()) ++row;
    longest = std::max(longest, row - 1);
  }
  table.rowsUsed = longest;
}

void CheckFile(DataTable& table, const EvalContext& context) {
  CountTheRows(table);
  // The flag is cleared first, so it ends up true only when at least one cell converts.
  table.validData = false;
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      const std::optional<double> value = Dconvert(table.grid.Cell(col, row), context);
      if (value) {
        table.grid.SetCell(col, row, CellText(*value));
        table.validData = true;
      } else {
        table.grid.SetCell(col, row, kMissingValue);
      }
    }
  }
}

}  // namespace grafyx
