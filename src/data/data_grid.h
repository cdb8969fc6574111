#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grafyx {

// Column 0 holds the row labels, columns 1..5 the data; row 0 holds the column titles.
inline constexpr int kDataColumns = 5;
inline constexpr int kGridColumns = kDataColumns + 1;
// Rows of a fresh table, the title row included, and of a table a comma-separated
// file is loaded into.
inline constexpr int kInitialGridRows = 200;
inline constexpr int kCsvGridRows = 5000;

// The cells of a string grid: texts addressed as (column, row), like the grid on the
// screen, with a fixed count of six columns and a row count that may change. The
// numbers of the table live only here, as texts.
class DataGrid {
 public:
  explicit DataGrid(int rows = kInitialGridRows);

  int RowCount() const { return rows_; }
  int ColumnCount() const { return kGridColumns; }
  bool Contains(int col, int row) const {
    return col >= 0 && col < kGridColumns && row >= 0 && row < rows_;
  }

  // A cell outside the grid reads as empty text.
  const std::string& Cell(int col, int row) const;
  // Writing outside the grid is a programming error: it throws std::out_of_range.
  void SetCell(int col, int row, std::string_view text);

  // New rows are empty; rows cut off lose their cells.
  void SetRowCount(int rows);
  // Grows the grid to at least `rows` rows; never shrinks it.
  void EnsureRows(int rows);
  // Empties every cell, titles and labels included.
  void Clear();

 private:
  static std::size_t Index(int col, int row) {
    return static_cast<std::size_t>(row) * kGridColumns + static_cast<std::size_t>(col);
  }
  int rows_;
  // The rows up to the last one ever written; the rows below it are empty. A table of a
  // few rows in a grid of 5000 costs no more than its own rows.
  std::vector<std::string> cells_;
};

}  // namespace grafyx
