/*
 * Keeps the texts in one row-major vector, six cells per row, grown only as far as the last row
 * written, so unwritten rows read as the shared empty string.
 */
#include "data/data_grid.h"

#include <algorithm>
#include <stdexcept>

namespace grafyx {

namespace {
const std::string kNoText;
}

DataGrid::DataGrid(int rows) : rows_(std::max(rows, 1)) {}

const std::string& DataGrid::Cell(int col, int row) const {
  if (!Contains(col, row)) return kNoText;
  const std::size_t index = Index(col, row);
  // A cell inside the grid but past the vector's end belongs to an unwritten row and reads as
  // empty.
  return index < cells_.size() ? cells_[index] : kNoText;
}

void DataGrid::SetCell(int col, int row, std::string_view text) {
  if (!Contains(col, row)) throw std::out_of_range("cell outside the data grid");
  const std::size_t index = Index(col, row);
  if (index >= cells_.size()) {
    // Empty text past the end needs no growth, since those cells already read as empty.
    if (text.empty()) return;
    // The text may be another cell of this grid, which the growth moves.
    std::string copy(text);
    // Grows to the end of the written row: writing row 3 makes Index(0, 4) = 24 cells.
    cells_.resize(Index(0, row + 1));
    cells_[index] = std::move(copy);
    return;
  }
  cells_[index].assign(text);
}

void DataGrid::SetRowCount(int rows) {
  rows_ = std::max(rows, 1);
  // Only shrinking cuts cells; Clear empties them but leaves rows_ as it is.
  if (cells_.size() > Index(0, rows_)) cells_.resize(Index(0, rows_));
}

void DataGrid::EnsureRows(int rows) {
  if (rows > rows_) SetRowCount(rows);
}

void DataGrid::Clear() {
  cells_.clear();
}

}  // namespace grafyx
