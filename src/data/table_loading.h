#pragma once

#include <string_view>

#include "data/file_outcome.h"

namespace grafyx {

struct DataTable;

// What every load does first: the whole grid is emptied, so nothing of an earlier
// table shows between the new cells; the table holds no data until the load ends.
void StartLoad(DataTable& table);

// The end of a load that could not read its file: the table is left empty, without a
// file name (a Save must not write over a file that could not be read), and the
// window shows "File handling error...".
FileOutcome FailLoad(DataTable& table);

// The text of a file without the UTF-8 byte-order mark that spreadsheets write at its
// start; a mark anywhere else stays.
std::string_view WithoutByteOrderMark(std::string_view text);

// The end of a load that read its file: labels and titles of the used area, the file
// name and the caption.
void NameLoadedTable(DataTable& table, std::string_view path);

}  // namespace grafyx
