/*
 * Resets the table for Close and for the answer No, and builds the question asked before clearing
 * or leaving. SaveOverWouldLose decides whether SaveUnderNewNameQuestion is asked instead of
 * SaveQuestion.
 */
#include "data/table_clearing.h"

#include <QtCore/qglobal.h>

#include <algorithm>

#include "data/data_table.h"

namespace grafyx {

namespace {

void EmptyCells(DataTable& table, int firstRow) {
  DataGrid& grid = table.grid;
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  // lastRow is capped at RowCount() - 1 so that no row beyond the grid is touched. Column 0 is
  // included, so the row labels are emptied too, and a firstRow of 0 also empties the titles.
  const int lastRow = std::min(table.rowsUsed, grid.RowCount() - 1);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = 0; col <= lastCol; ++col) grid.SetCell(col, row, "");
  }
}

}  // namespace

void ClearTable(DataTable& table) {
  EmptyCells(table, 0);
  // The revision is raised so that anything comparing revisions sees the table as changed.
  ++table.revision;
  table.losses = {};
  table.stamp = {};
  table.dataFileName.clear();
  table.caption = "    ";
  table.hasData = false;
  table.saved = false;
  table.mayLeave = true;
  table.validData = true;
  table.mayClear = true;
  table.colsUsed = 2;
  table.rowsUsed = 1;
  // These labels and titles match the fresh area of 2 columns by 1 row.
  WriteRowLabels(table, 1, 1);
  WriteColumnTitles(table, 1, 2);
}

void DiscardTable(DataTable& table) {
  // Starting at row 1 keeps the titles in row 0.
  EmptyCells(table, 1);
  ++table.revision;
  table.saved = false;
  table.hasData = false;
  table.mayClear = true;
}

std::string SaveQuestion(const DataTable& table, SaveAsker asker) {
  const std::string start = "Save the File  " + table.dataFileName;
  return asker == SaveAsker::Close ? start + " ?" : start + "  for plotting?";
}

bool SaveOverWouldLose(const DataTable& table) {
  // A table without a file name has nothing that a save over its file could lose.
  return !table.dataFileName.empty() && table.losses.Any();
}

std::string SaveUnderNewNameQuestion(const DataTable& table, SaveAsker asker) {
  return SaveQuestion(table, asker) + "\n" + QT_TRANSLATE_NOOP("grafyx", "The file holds ") +
         LossesText(table.losses) +
         QT_TRANSLATE_NOOP("grafyx",
                           " that the table could not keep: saved over, it would lose them.\n"
                           "Yes saves the table under a new name.");
}

}  // namespace grafyx
