// Fuzz target: any bytes as a text table file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/cell_form.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "data/text_table.h"
#include "state/app_state.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The cell form of the value, or a negative value rounded to -0.0000 that reads as 0.
bool IsCellFormOf(const std::string& cell, double value) {
  return grafyx::CellText(value) == cell || (value == 0 && cell == "     -0.0000");
}

// Every cell of the used area is empty, "nan" or the cell form of a value that reads
// back as that same cell form.
void CheckCells(const grafyx::DataTable& table, grafyx::AppState& state) {
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= table.colsUsed; ++col) {
      const std::string& cell = table.grid.Cell(col, row);
      if (cell.empty() || cell == grafyx::kMissingValue) continue;
      const std::optional<double> value = grafyx::Dconvert(cell, state);
      Check(value.has_value());
      Check(IsCellFormOf(cell, *value));
    }
  }
}

std::string Written(grafyx::DataTable& table, grafyx::AppState& state) {
  grafyx::CheckFile(table, state);
  std::ostringstream out;
  grafyx::WriteTextTable(table, state, out);
  return out.str();
}

}  // namespace

// Where the system writes decimal commas, a file of them reads them as points: the cells
// are still values in their cell form or "nan", inside the grid.
void CheckDecimalCommas(const std::string& bytes, grafyx::AppState& state) {
  grafyx::DataTable table;
  std::istringstream in(bytes);
  const grafyx::FileOutcome outcome = grafyx::LoadTextTable(table, in, "fuzz.txt", ',');
  Check(outcome.result == grafyx::FileResult::Done);
  Check(table.colsUsed >= 2 && table.colsUsed <= grafyx::kDataColumns);
  Check(table.rowsUsed >= 1 && table.rowsUsed < table.grid.RowCount());
  CheckCells(table, state);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grafyx::AppState state;
  grafyx::DataTable table;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckDecimalCommas(bytes, state);
  std::istringstream in(bytes);
  const grafyx::FileOutcome outcome = grafyx::LoadTextTable(table, in, "fuzz.txt");
  Check(outcome.result == grafyx::FileResult::Done);
  Check(table.colsUsed >= 2 && table.colsUsed <= grafyx::kDataColumns);
  Check(table.rowsUsed >= 1 && table.rowsUsed < table.grid.RowCount());
  Check(table.hasData && table.saved);
  CheckCells(table, state);

  // What a save writes loads back as the same table, byte for byte on the next save.
  const std::string first = Written(table, state);
  if (!table.validData) return 0;
  grafyx::DataTable again;
  std::istringstream back(first);
  grafyx::LoadTextTable(again, back, "again.txt");
  Check(again.colsUsed == table.colsUsed && again.rowsUsed == table.rowsUsed);
  Check(Written(again, state) == first);
  return 0;
}
