#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/load_losses.h"

namespace grafyx {

// Notes, while a file loads, what the table cannot keep of it: what a save over the file
// would lose, and the cells written as numbers that could not be read, for the message.
class LoadReport {
 public:
  // A cell of the file: its text as written, and the value read from it, if any, with
  // the cell form the table keeps of it.
  void Cell(int col, int row, std::string_view written, std::optional<double> value,
            std::string_view cell);
  void LeftOut(long long values) { losses_.valuesLeftOut += values; }
  // The file separates or writes its numbers otherwise than Save would.
  void OtherForm() { losses_.otherForm = true; }

  const LoadLosses& Losses() const { return losses_; }
  // "3 cells could not be read as numbers and show as nan: the first, in row 2, column 1,
  // reads "1,2".""
  // Empty when every cell written as a number was read.
  std::string UnreadMessage() const;

 private:
  LoadLosses losses_;
  long long unread_ = 0;
  int firstCol_ = 0, firstRow_ = 0;
  std::string firstText_;
};

// Whether a text starts as a number does (after blanks an optional sign, an optional
// point, then a digit): such a cell that has no value was meant as a number.
bool WrittenAsNumber(std::string_view text);

// A number written with a decimal comma, "-1,5" or "3,25E-2" (blanks around it allowed),
// with the point instead; nothing for any other text.
std::optional<std::string> DecimalCommaAsPoint(std::string_view text);

// Two messages of one load, one under the other.
std::string JoinedMessages(const std::string& first, const std::string& second);

}  // namespace grafyx
