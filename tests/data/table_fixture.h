#pragma once

#include <string>
#include <vector>

#include "data/data_table.h"

namespace grafyx {

using Rows = std::vector<std::vector<std::string>>;

// A table whose data rows 1.. hold `rows` (column 1 first), used area just around them.
inline DataTable TableOf(const Rows& rows) {
  DataTable table;
  table.grid.EnsureRows(static_cast<int>(rows.size()) + 1);
  int widest = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      table.grid.SetCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
    }
    widest = std::max(widest, static_cast<int>(rows[r].size()));
  }
  table.colsUsed = widest;
  table.rowsUsed = static_cast<int>(rows.size());
  table.hasData = true;
  return table;
}

// The texts of the used area, row by row.
inline Rows UsedArea(const DataTable& table) {
  Rows rows;
  for (int r = 1; r <= table.rowsUsed; ++r) {
    std::vector<std::string> row;
    for (int c = 1; c <= table.colsUsed; ++c) row.push_back(table.grid.Cell(c, r));
    rows.push_back(row);
  }
  return rows;
}

// Right-aligned in 12 characters, as the cell form of a value.
inline std::string Cell12(const std::string& text) {
  return std::string(text.size() < 12 ? 12 - text.size() : 0, ' ') + text;
}

}  // namespace grafyx
