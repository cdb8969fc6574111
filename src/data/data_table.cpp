/*
 * Makes the header and caption texts of the data table and writes row labels and column titles
 * into its grid, clamping the asked ranges to the rows and data columns that exist.
 */
#include "data/data_table.h"

#include <algorithm>
#include <filesystem>

namespace grafyx {

std::string RowLabel(int row) {
  return "  " + std::to_string(row);
}

std::string ColumnTitle(int col) {
  return "     Col " + std::to_string(col);
}

std::string EditedColumnTitle(int col) {
  return "   Col " + std::to_string(col);
}

void WriteRowLabels(DataTable& table, int first, int last) {
  // Row 0 holds the titles, so labels start at row 1; capping at RowCount - 1 keeps SetCell from
  // throwing.
  last = std::min(last, table.grid.RowCount() - 1);
  for (int row = std::max(first, 1); row <= last; ++row) table.grid.SetCell(0, row, RowLabel(row));
}

void WriteColumnTitles(DataTable& table, int first, int last) {
  last = std::min(last, kDataColumns);
  for (int col = std::max(first, 1); col <= last; ++col) {
    table.grid.SetCell(col, 0, ColumnTitle(col));
  }
}

std::string LoadedCaption(std::string_view path) {
  return "    " + std::filesystem::path(path).filename().string();
}

std::string SavedAsCaption(std::string_view path) {
  return "     " + std::string(path);
}

}  // namespace grafyx
