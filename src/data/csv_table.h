#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "data/file_outcome.h"

namespace grafyx {

struct EvalContext;
struct DataTable;

// Loads the fields of a comma-separated table into the grid as they stand: records end
// at CR LF, LF or CR; a field that starts with a double quote is quoted (separators and
// line ends inside it belong to it, a doubled quote stands for one, and the closing
// quote ends the quoting); blanks around a field stay part of it and a quote elsewhere
// is an ordinary character. A UTF-8 byte-order mark at the start is skipped. The grid is
// emptied and given 5000 rows first and grows with the records; fields beyond the
// fifth are left out and counted in the message. The used area spans the records and
// the widest of them; empty lines at the end of the file are not records.
// Without a separator given, a semicolon outside quotes in the first line makes the
// semicolon the separator and a field written as a number with a decimal comma ("1,5")
// reads with a point: a spreadsheet's file of a decimal-comma country. Anything else is
// separated by commas. FinishCsvLoad then turns the fields into values.
FileOutcome LoadCsvTable(DataTable& table, std::istream& in,
                         std::optional<char> separator = std::nullopt);
FileOutcome LoadCsvFile(DataTable& table, const std::string& path,
                        std::optional<char> separator = std::nullopt);

// After a comma-separated load: labels, titles and the file's name; every cell of the
// used area becomes the cell form of its value or "nan" (a field may hold an
// expression; an empty one has no value), and the table holds saved data. Returns the
// message on the fields written as numbers that could not be read (how many, the first),
// empty when there are none; what a save over the file would lose joins the losses.
std::string FinishCsvLoad(DataTable& table, std::string_view path, const EvalContext& context);

// Writes the used area (checked before) as comma-separated values: one record per row
// ended by CR LF, each field the cell form of its value without the leading blanks, or
// "nan". Read back through LoadCsvTable and FinishCsvLoad it gives the same table.
void WriteCsvTable(const DataTable& table, const EvalContext& context, std::ostream& out);

}  // namespace grafyx
