#pragma once

namespace grafyx {

struct EvalContext;
struct DataTable;

// rowsUsed := the longest run of non-empty cells from row 1 down in any used column
// (0 when every used column starts empty). Blanks and "nan" count as entries.
void CountTheRows(DataTable& table);

// Normalises the used area before it is saved, printed or analysed: rows are counted
// again, then every cell becomes the cell form of its value or "nan" (empty cells
// inside the area included). validData tells whether any cell had a value.
void CheckFile(DataTable& table, const EvalContext& context);

}  // namespace grafyx
