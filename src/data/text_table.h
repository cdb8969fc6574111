#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "data/file_outcome.h"

namespace grafyx {

struct EvalContext;
struct DataTable;

// Loads a text table: one table row per line (ended by CR LF, LF or CR), numbers
// separated by blanks, tabs or any other character of code 32 or below; blank lines
// make no row, and a UTF-8 byte-order mark at the start is skipped. A number is
// an optional sign, digits with an optional point and an optional exponent; any other
// run of characters becomes "nan". Values are stored in their cell form. The grid is
// emptied first and grows to hold every line; numbers beyond the fifth of a line are
// left out and counted in the outcome's message. `path` names the table.
// Where the system's decimal separator is a comma (`decimalSeparator`), a file whose
// numbers are written with decimal commas and never with a point, as the program's own
// listings there are, reads its commas as points. Runs written as numbers that still do
// not read are counted in the message with the first of them; what a save over the file
// would lose is left in the table's losses.
FileOutcome LoadTextTable(DataTable& table, std::istream& in, std::string_view path,
                          char decimalSeparator = '.');
FileOutcome LoadTextFile(DataTable& table, const std::string& path, char decimalSeparator = '.');

// Writes the used area (checked before) as a text table: per row one line ended by
// CR LF, per column the cell form of the value right-aligned in 12 characters, or
// "nan" so aligned. A field that fills its 12 characters gets one blank before it, so
// it never runs into the field before it.
void WriteTextTable(const DataTable& table, const EvalContext& context, std::ostream& out);

}  // namespace grafyx
