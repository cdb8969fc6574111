/*
 * Tallies, cell by cell while a file loads, what the table cannot keep of it. A cell with a value
 * counts as cut when its cell form does not read back as that exact value. A cell without a value
 * that is neither blank nor a missing marker counts as not a number. Of those, the ones written
 * like a number are counted again, and the first one passed to Cell keeps its row, column and text
 * for UnreadMessage. WrittenAsNumber, DecimalCommaAsPoint and JoinedMessages are free helpers for
 * the same load.
 */
#include "data/load_report.h"

#include <QtCore/qglobal.h>

#include <charconv>

#include "data/cell_form.h"

namespace grafyx {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Only spaces are trimmed, not tabs. An empty or all-space text gives an empty view, so "  1,2 "
// becomes "1,2" and "   " becomes "".
std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// Whether the cell form of the value reads back as that same value.
bool KeptWhole(double value, std::string_view cell) {
  // The comparison is exact. A cell reading "0.1235" for the value 0.12345 reads back as 0.1235,
  // which differs, so the value counts as cut. A cell that from_chars cannot parse at all, such as
  // one with a leading '+', also counts as cut.
  const std::string_view digits = Trimmed(cell);
  double back = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), back);
  return result.ec == std::errc() && back == value;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

void LoadReport::Cell(int col, int row, std::string_view written, std::optional<double> value,
                      std::string_view cell) {
  // A cell with a value is only ever checked for cut digits; it never counts as not a number.
  if (value) {
    if (!KeptWhole(*value, cell)) ++losses_.valuesCut;
    return;
  }
  const std::string_view text = Trimmed(written);
  // Blank cells and the missing markers are no loss and are not counted at all.
  if (text.empty() || text == kMissingValue || text == "NAN") return;
  ++losses_.cellsNotNumbers;
  if (!WrittenAsNumber(text)) return;  // a heading or a word: "nan", as it always was
  // Because the count is post-incremented, only the first unread cell records its place; later
  // ones only raise the count.
  if (unread_++ == 0) {
    firstCol_ = col;
    firstRow_ = row;
    firstText_ = text;
  }
}

std::string LoadReport::UnreadMessage() const {
  // The empty result lets JoinedMessages leave this message out.
  if (unread_ == 0) return {};
  const std::string count = std::to_string(unread_);
  // QT_TRANSLATE_NOOP only marks the literals for translation and yields them unchanged, so the
  // text built here stays in English.
  return count +
         (unread_ == 1
              ? QT_TRANSLATE_NOOP("grafyx", " cell could not be read as a number and shows as nan")
              : QT_TRANSLATE_NOOP("grafyx",
                                  " cells could not be read as numbers and show as nan")) +
         QT_TRANSLATE_NOOP("grafyx", ": the first, in row ") + std::to_string(firstRow_) +
         QT_TRANSLATE_NOOP("grafyx", ", column ") + std::to_string(firstCol_) +
         QT_TRANSLATE_NOOP("grafyx", ", reads \"") + firstText_ + "\".";
}

// The sign and the point are both optional, but their order is fixed: "-.5" and "+3" pass, while
// ".-5", "e5" and a lone "+" fail.
bool WrittenAsNumber(std::string_view text) {
  text = Trimmed(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && IsDigit(text[i]);
}

// The comma needs digits on both sides: "-1,5" gives "-1.5" and "3,25E-2" gives "3.25E-2", while
// ",5", "1," and "1,2,3" give nothing. The result has no surrounding blanks.
std::optional<std::string> DecimalCommaAsPoint(std::string_view text) {
  const std::string_view number = Trimmed(text);
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = SkipDigits(number, i);
  if (i == intStart || i >= number.size() || number[i] != ',') return std::nullopt;
  const std::size_t comma = i;
  const std::size_t fracStart = i + 1;
  i = SkipDigits(number, fracStart);
  if (i == fracStart) return std::nullopt;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    const std::size_t expStart = i;
    i = SkipDigits(number, i);
    if (i == expStart) return std::nullopt;
  }
  // Any character left over after the number, such as a second comma or a letter, rejects the
  // whole text.
  if (i != number.size()) return std::nullopt;
  std::string withPoint(number);
  withPoint[comma] = '.';
  return withPoint;
}

// When both messages are empty, the result is empty.
std::string JoinedMessages(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\n" + second;
}

}  // namespace grafyx
