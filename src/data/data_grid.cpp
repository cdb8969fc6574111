#include "data/data_grid.h"

#include <algorithm>
#include <stdexcept>

namespace grafyx {

namespace {
const std::string kNoText;
}

DataGrid::DataGrid(int rows) : rows_(std::max(rows, 1)), cells_(Index(0, rows_)) {}

const std::string& DataGrid::Cell(int col, int row) const {
  return Contains(col, row) ? cells_[Index(col, row)] : kNoText;
}

void DataGrid::SetCell(int col, int row, std::string_view text) {
  if (!Contains(col, row)) throw std::out_of_range("cell outside the data grid");
  cells_[Index(col, row)].assign(text);
}

void DataGrid::SetRowCount(int rows) {
  rows_ = std::max(rows, 1);
  cells_.resize(Index(0, rows_));
}

void DataGrid::EnsureRows(int rows) {
  if (rows > rows_) SetRowCount(rows);
}

void DataGrid::Clear() {
  for (std::string& cell : cells_) cell.clear();
}

}  // namespace grafyx
