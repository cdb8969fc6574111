#include "data/csv_table.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "data/cell_form.h"
#include "data/csv_splitter.h"
#include "data/data_table.h"
#include "data/load_report.h"
#include "data/table_loading.h"

namespace grafyx {

namespace {

// Places the fields the splitter delivers. Empty lines count as records of one empty
// field once a later record follows them.
class CsvPlacement : public CsvReceiver {
 public:
  // Fields separated by semicolons come from a spreadsheet that writes decimal commas.
  CsvPlacement(DataTable& table, bool decimalCommas)
      : table_(table), decimalCommas_(decimalCommas) {}

  void Field(std::string_view text) override {
    if (fields_ == 0 && emptyLines_ > 0) {
      records_ += emptyLines_;
      widest_ = std::max(widest_, 1);
      emptyLines_ = 0;
    }
    const int col = ++fields_;
    if (col > kDataColumns) {
      ++leftOut_;
      return;
    }
    const int row = records_ + 1;
    table_.grid.EnsureRows(row + 1);
    if (decimalCommas_) {
      if (const std::optional<std::string> withPoint = DecimalCommaAsPoint(text)) {
        table_.grid.SetCell(col, row, *withPoint);
        return;
      }
    }
    table_.grid.SetCell(col, row, text);
  }

  void LineEnd() override {
    if (fields_ == 0) {
      ++emptyLines_;
      return;
    }
    widest_ = std::max(widest_, fields_);
    ++records_;
    fields_ = 0;
  }

  int Records() const { return records_; }
  int Widest() const { return widest_; }
  long long LeftOut() const { return leftOut_; }

 private:
  DataTable& table_;
  bool decimalCommas_;
  int records_ = 0;
  int fields_ = 0;      // of the record being read
  int emptyLines_ = 0;  // since the last record
  int widest_ = 0;
  long long leftOut_ = 0;
};

// The separator of a file whose separator was not given: a semicolon outside quotes in
// its first line, where spreadsheets of decimal-comma countries put them; else a comma.
char SeparatorOfFirstLine(std::string_view text) {
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    if (c == ';') return ';';
  }
  return ',';
}

}  // namespace

FileOutcome LoadCsvTable(DataTable& table, std::istream& in, std::optional<char> separator) {
  StartLoad(table);
  table.grid.SetRowCount(kCsvGridRows);
  if (!in) return FailLoad(table);

  // The first read fills the chunk unless the file is shorter: the mark is whole in it,
  // and the first line mostly so.
  std::array<char, std::size_t{64} * 1024> chunk;
  in.read(chunk.data(), chunk.size());
  std::string_view piece(chunk.data(), static_cast<std::size_t>(in.gcount()));
  piece = WithoutByteOrderMark(piece);
  const char fieldSeparator = separator.value_or(SeparatorOfFirstLine(piece));
  CsvPlacement placement(table, fieldSeparator == ';');
  CsvSplitter splitter(fieldSeparator, placement);
  splitter.Feed(piece);
  while (in) {
    in.read(chunk.data(), chunk.size());
    splitter.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
  }
  if (in.bad()) return FailLoad(table);
  splitter.Finish();

  table.rowsUsed = std::max(placement.Records(), 1);
  table.colsUsed = std::min(placement.Widest(), kDataColumns);
  table.losses.valuesLeftOut = placement.LeftOut();
  table.losses.otherForm = fieldSeparator != ',';
  if (placement.LeftOut() > 0) return {FileResult::Done, LeftOutMessage(placement.LeftOut())};
  return {FileResult::Done, {}};
}

FileOutcome LoadCsvFile(DataTable& table, const std::string& path, std::optional<char> separator) {
  std::ifstream in;
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) in.setstate(std::ios::failbit);
  return LoadCsvTable(table, in, separator);
}

std::string FinishCsvLoad(DataTable& table, std::string_view path, const EvalContext& context) {
  table.hasData = false;
  table.saved = false;
  NameLoadedTable(table, path);
  LoadReport report;
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      const std::string& field = table.grid.Cell(col, row);
      const std::optional<double> value = Dconvert(field, context);
      const std::string cell = value ? CellText(*value) : std::string(kMissingValue);
      report.Cell(col, row, field, value, cell);
      table.grid.SetCell(col, row, cell);
    }
  }
  table.losses.valuesCut = report.Losses().valuesCut;
  table.losses.cellsNotNumbers = report.Losses().cellsNotNumbers;
  table.hasData = true;
  table.saved = true;
  return report.UnreadMessage();
}

void WriteCsvTable(const DataTable& table, const EvalContext& context, std::ostream& out) {
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      if (col > 1) out << ',';
      const std::optional<double> value = Dconvert(table.grid.Cell(col, row), context);
      if (value) {
        const std::string field = CellText(*value);
        out << std::string_view(field).substr(field.find_first_not_of(' '));
      } else {
        out << kMissingValue;
      }
    }
    out << "\r\n";
  }
}

}  // namespace grafyx
