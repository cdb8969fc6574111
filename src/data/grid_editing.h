#pragma once

#include <string>
#include <string_view>

namespace grafyx {

struct EvalContext;
struct DataTable;

// The grid gains the input focus. An empty table (no typed or loaded data) starts
// afresh: no file, used area 2 columns by 4 rows with their labels and titles. A table
// holding data keeps its used area and its file, so a loaded table of five columns
// still saves all five after the focus has been elsewhere. Either way the answers of an
// earlier question no longer hold back leaving or clearing. Returns whether the table
// was started afresh (the window then puts the cursor on the first cell).
bool EnterGrid(DataTable& table);

// The cell editor opens on (col, row): the used area grows to take the cell in, the
// last used row gets its label and the last used column its title.
void BeginEdit(DataTable& table, int col, int row);

// An edit of (col, row) is committed: a non-empty entry becomes the cell form of its
// value, or "nan" when it has none; an empty entry stays empty. Returns the cell's
// new text.
std::string CommitEdit(DataTable& table, int col, int row, std::string_view entry,
                       const EvalContext& context);

}  // namespace grafyx
