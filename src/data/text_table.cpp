#include "data/text_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "data/cell_form.h"
#include "data/data_table.h"
#include "data/load_report.h"
#include "data/quick_decimal.h"
#include "data/table_loading.h"

namespace grafyx {

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

bool IsSeparator(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), IsSeparator);
}

// Calls visit(line) for each line of `text` that is not blank, line ends removed. A
// blank line makes no row: an empty row would end the used area at the next check, and
// the rows after it would be lost on the next save.
template <typename Visit>
void ForEachFilledLine(std::string_view text, Visit&& visit) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    const std::string_view line = text.substr(pos, end - pos);
    if (!IsBlank(line)) visit(line);
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    pos = end + 1;
  }
}

// Calls visit(run) for each run of characters above code 32 in a line.
template <typename Visit>
void ForEachNumber(std::string_view line, Visit&& visit) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && IsSeparator(line[pos])) ++pos;
    if (pos == line.size()) return;
    const std::size_t start = pos;
    while (pos < line.size() && !IsSeparator(line[pos])) ++pos;
    if (!visit(line.substr(start, pos - start))) return;
  }
}

std::size_t SkipDigits(std::string_view run, std::size_t i) {
  while (i < run.size() && IsDigit(run[i])) ++i;
  return i;
}

// The value of a decimal number that fills the whole run: an optional sign, digits
// with an optional point (at least one digit), and an optional exponent. A number too
// large for a double has no value; one too small for it is 0.
std::optional<double> DecimalValue(std::string_view run) {
  std::size_t i = 0;
  if (i < run.size() && (run[i] == '+' || run[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = SkipDigits(run, i);
  const std::size_t intEnd = i;
  std::size_t fracStart = i, fracEnd = i;
  if (i < run.size() && run[i] == '.') {
    fracStart = i + 1;
    fracEnd = i = SkipDigits(run, fracStart);
  }
  if (intEnd == intStart && fracEnd == fracStart) return std::nullopt;
  long long exponent = 0;
  if (i < run.size() && (run[i] == 'e' || run[i] == 'E')) {
    ++i;
    const bool negative = i < run.size() && run[i] == '-';
    if (i < run.size() && (run[i] == '+' || run[i] == '-')) ++i;
    const std::size_t expStart = i;
    for (; i < run.size() && IsDigit(run[i]); ++i) {
      exponent = std::min(exponent * 10 + (run[i] - '0'), 1'000'000'000LL);
    }
    if (i == expStart) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (i != run.size()) return std::nullopt;

  const std::string_view number = run.front() == '+' ? run.substr(1) : run;
  if (i == fracEnd) {
    if (const std::optional<double> quick = QuickDecimal(number)) return 0.0 + *quick;
  }
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Where the first significant digit stands decides between too large and too small.
    const std::string_view whole = run.substr(intStart, intEnd - intStart);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    long long magnitude = 0;
    if (firstNonZero != std::string_view::npos) {
      magnitude = static_cast<long long>(whole.size() - firstNonZero);
    } else {
      const std::string_view fraction = run.substr(fracStart, fracEnd - fracStart);
      magnitude =
          -static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
    }
    if (magnitude + exponent > 0) return std::nullopt;
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  return 0.0 + value;
}

// How the numbers of a file write their decimals. A file of decimal commas reads them
// as points where the system writes numbers so, as the program's own listings there do;
// a file that also writes a number with a point keeps to the point.
class DecimalsOfFile {
 public:
  explicit DecimalsOfFile(char systemSeparator) : systemSeparator_(systemSeparator) {}

  void See(std::string_view run) {
    if (systemSeparator_ != ',' || pointSeen_) return;
    if (run.find(',') != std::string_view::npos) {
      commaSeen_ = commaSeen_ || DecimalCommaAsPoint(run).has_value();
    } else if (run.find('.') != std::string_view::npos) {
      pointSeen_ = DecimalValue(run).has_value();
    }
  }
  bool DecimalCommas() const { return commaSeen_ && !pointSeen_; }

 private:
  char systemSeparator_;
  bool commaSeen_ = false;
  bool pointSeen_ = false;
};

std::optional<double> RunValue(std::string_view run, bool decimalCommas) {
  if (decimalCommas) {
    if (const std::optional<std::string> withPoint = DecimalCommaAsPoint(run)) {
      return DecimalValue(*withPoint);
    }
  }
  return DecimalValue(run);
}

}  // namespace

FileOutcome LoadTextTable(DataTable& table, std::istream& in, std::string_view path,
                          char decimalSeparator) {
  StartLoad(table);
  WriteRowLabels(table, 1, 4);
  WriteColumnTitles(table, 1, 2);
  table.dataFileName = path;
  table.caption = LoadedCaption(path);

  if (!in) return FailLoad(table);
  std::string text;
  std::array<char, std::size_t{64} * 1024> chunk;
  while (in) {
    in.read(chunk.data(), chunk.size());
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return FailLoad(table);
  const std::string_view content = WithoutByteOrderMark(text);

  // Counting pass: the widest line sets the used columns, the lines the used rows.
  int lines = 0;
  int widest = 0;
  long long leftOut = 0;
  DecimalsOfFile decimals(decimalSeparator);
  ForEachFilledLine(content, [&](std::string_view line) {
    int count = 0;
    ForEachNumber(line, [&](std::string_view run) {
      ++count;
      decimals.See(run);
      return true;
    });
    ++lines;
    widest = std::max(widest, count);
    leftOut += std::max(count - kDataColumns, 0);
  });
  table.colsUsed = std::clamp(widest, 2, kDataColumns);
  table.grid.EnsureRows(lines + 1);

  const bool decimalCommas = decimals.DecimalCommas();
  LoadReport report;
  report.LeftOut(leftOut);
  if (decimalCommas) report.OtherForm();
  int row = 0;
  ForEachFilledLine(content, [&](std::string_view line) {
    ++row;
    int col = 0;
    ForEachNumber(line, [&](std::string_view run) {
      const std::optional<double> value = RunValue(run, decimalCommas);
      const std::string cell = value ? CellText(*value) : std::string(kMissingValue);
      report.Cell(++col, row, run, value, cell);
      table.grid.SetCell(col, row, cell);
      return col < table.colsUsed;
    });
  });

  table.rowsUsed = std::max(lines, 1);
  NameLoadedTable(table, path);
  table.losses = report.Losses();
  table.hasData = true;
  table.saved = true;
  return {FileResult::Done, JoinedMessages(leftOut > 0 ? LeftOutMessage(leftOut) : std::string(),
                                           report.UnreadMessage())};
}

FileOutcome LoadTextFile(DataTable& table, const std::string& path, char decimalSeparator) {
  std::ifstream in;
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) in.setstate(std::ios::failbit);
  return LoadTextTable(table, in, path, decimalSeparator);
}

void WriteTextTable(const DataTable& table, const EvalContext& context, std::ostream& out) {
  const int lastCol = std::min(table.colsUsed, kDataColumns);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      const std::optional<double> value = Dconvert(table.grid.Cell(col, row), context);
      const std::string field = value ? CellText(*value) : "         nan";
      if (col > 1 && field.front() != ' ') out << ' ';
      out << field;
    }
    out << "\r\n";
  }
}

}  // namespace grafyx
