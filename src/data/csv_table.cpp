#include "data/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "data/cell_form.h"
#include "data/data_table.h"
#include "data/table_loading.h"

namespace grafyx {

namespace {

// Blanks belong to the field: nothing is trimmed.
int NoSpace(unsigned char) {
  return 0;
}

// The library's parser, freed on every path.
class CsvParser {
 public:
  CsvParser() : ready_(csv_init(&parser_, CSV_REPALL_NL) == 0) {
    if (ready_) csv_set_space_func(&parser_, NoSpace);
  }
  ~CsvParser() {
    if (ready_) csv_free(&parser_);
  }
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;

  bool Ready() const { return ready_; }
  csv_parser* Get() { return &parser_; }

 private:
  csv_parser parser_{};
  bool ready_;
};

// Places the fields the parser delivers. Every CR and LF outside a field is reported,
// so an empty line is seen as a record without fields; the LF of a CR LF is not a line
// of its own. Empty lines count as records of one empty field once a later record
// follows them.
class CsvPlacement {
 public:
  explicit CsvPlacement(DataTable& table) : table_(table) {}

  static void OnField(void* text, std::size_t length, void* self) {
    static_cast<CsvPlacement*>(self)->Field(std::string_view(static_cast<char*>(text), length));
  }
  static void OnRecordEnd(int terminator, void* self) {
    static_cast<CsvPlacement*>(self)->RecordEnd(terminator);
  }

  int Records() const { return records_; }
  int Widest() const { return widest_; }
  long long LeftOut() const { return leftOut_; }

 private:
  void Field(std::string_view text) {
    if (fields_ == 0 && emptyLines_ > 0) {
      records_ += emptyLines_;
      widest_ = std::max(widest_, 1);
      emptyLines_ = 0;
    }
    afterCr_ = false;
    const int col = ++fields_;
    if (col > kDataColumns) {
      ++leftOut_;
      return;
    }
    const int row = records_ + 1;
    table_.grid.EnsureRows(row + 1);
    table_.grid.SetCell(col, row, text);
  }

  void RecordEnd(int terminator) {
    if (fields_ == 0) {
      if (terminator == '\n' && afterCr_) {
        afterCr_ = false;
        return;
      }
      ++emptyLines_;
    } else {
      widest_ = std::max(widest_, fields_);
      ++records_;
      fields_ = 0;
    }
    afterCr_ = terminator == '\r';
  }

  DataTable& table_;
  int records_ = 0;
  int fields_ = 0;      // of the record being read
  int emptyLines_ = 0;  // since the last record
  bool afterCr_ = false;
  int widest_ = 0;
  long long leftOut_ = 0;
};

}  // namespace

FileOutcome LoadCsvTable(DataTable& table, std::istream& in, char separator) {
  StartLoad(table);
  table.grid.SetRowCount(kCsvGridRows);
  if (!in) return FailLoad(table);

  CsvParser parser;
  if (!parser.Ready()) return FailLoad(table);
  csv_set_delim(parser.Get(), static_cast<unsigned char>(separator));
  CsvPlacement placement(table);
  std::array<char, 64 * 1024> chunk;
  while (in) {
    in.read(chunk.data(), chunk.size());
    const auto length = static_cast<std::size_t>(in.gcount());
    if (length == 0) break;
    if (csv_parse(parser.Get(), chunk.data(), length, CsvPlacement::OnField,
                  CsvPlacement::OnRecordEnd, &placement) != length) {
      return FailLoad(table);
    }
  }
  if (in.bad()) return FailLoad(table);
  if (csv_fini(parser.Get(), CsvPlacement::OnField, CsvPlacement::OnRecordEnd, &placement) != 0) {
    return FailLoad(table);
  }

  table.rowsUsed = std::max(placement.Records(), 1);
  table.colsUsed = std::min(placement.Widest(), kDataColumns);
  if (placement.LeftOut() > 0) return {FileResult::Done, LeftOutMessage(placement.LeftOut())};
  return {FileResult::Done, {}};
}

FileOutcome LoadCsvFile(DataTable& table, const std::string& path, char separator) {
  std::ifstream in;
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) in.setstate(std::ios::failbit);
  return LoadCsvTable(table, in, separator);
}

void FinishCsvLoad(DataTable& table, std::string_view path, AppState& state) {
  table.hasData = false;
  table.saved = false;
  NameLoadedTable(table, path);
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      const std::optional<double> value = Dconvert(table.grid.Cell(col, row), state);
      table.grid.SetCell(col, row, value ? CellText(*value) : std::string(kMissingValue));
    }
  }
  table.hasData = true;
  table.saved = true;
}

void WriteCsvTable(const DataTable& table, AppState& state, std::ostream& out) {
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      if (col > 1) out << ',';
      const std::optional<double> value = Dconvert(table.grid.Cell(col, row), state);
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
