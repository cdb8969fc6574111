// Fuzz target: any bytes as a comma-separated table file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/cell_form.h"
#include "data/csv_table.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "state/app_state.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The cell form of the value, or a negative value rounded to -0.0000 that reads as 0.
bool IsCellFormOf(const std::string& cell, double value) {
  return grafyx::CellText(value) == cell || (value == 0 && cell == "     -0.0000");
}

// After the load every cell of the used area is "nan" or the cell form of a value that
// reads back as that same cell form.
void CheckCells(const grafyx::DataTable& table, grafyx::AppState& state) {
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= table.colsUsed; ++col) {
      const std::string& cell = table.grid.Cell(col, row);
      if (cell == grafyx::kMissingValue) continue;
      const std::optional<double> value = grafyx::Dconvert(cell, state);
      Check(value.has_value());
      Check(IsCellFormOf(cell, *value));
    }
  }
}

bool Load(grafyx::DataTable& table, const std::string& bytes, grafyx::AppState& state) {
  std::istringstream in(bytes);
  const grafyx::FileOutcome outcome = grafyx::LoadCsvTable(table, in);
  Check(outcome.result == grafyx::FileResult::Done);
  Check(table.colsUsed >= 0 && table.colsUsed <= grafyx::kDataColumns);
  Check(table.rowsUsed >= 1 && table.rowsUsed < table.grid.RowCount());
  // Every field converts to a value or to the missing-value marker, 1E400 included: an
  // arithmetic error escaping here is a fault.
  grafyx::FinishCsvLoad(table, "fuzz.csv", state);
  Check(table.hasData && table.saved);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grafyx::AppState state;
  grafyx::DataTable table;
  if (!Load(table, std::string(reinterpret_cast<const char*>(data), size), state)) return 0;
  CheckCells(table, state);

  // What a save under a .csv name writes loads back as the same table.
  grafyx::CheckFile(table, state);
  if (!table.validData) return 0;
  std::ostringstream out;
  grafyx::WriteCsvTable(table, state, out);
  grafyx::DataTable again;
  Check(Load(again, out.str(), state));
  Check(again.colsUsed == table.colsUsed && again.rowsUsed == table.rowsUsed);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= table.colsUsed; ++col) {
      Check(again.grid.Cell(col, row) == table.grid.Cell(col, row));
    }
  }
  return 0;
}
