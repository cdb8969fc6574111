#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grafyx {

struct EvalContext;

// The text of a cell without a value: an entry that does not convert, or an empty
// cell inside the used area once the table is checked.
inline constexpr std::string_view kMissingValue = "nan";

// The cell form of a value: fixed point with 4 decimals, right-aligned in 12
// characters (%12.4f), longer when the number needs more. A number whose fixed form
// would not fit in one literal of the expression language (about 1e75 and beyond) is
// written in the shortest scientific form that reads back as the same number, so the
// next conversion of the cell still finds it.
std::string CellText(double value);

// The value of a cell text: the text is evaluated as an expression, leading blanks
// and all, so a cell may hold 2*3+1 as well as a number; letters take their values
// from `context`. Empty text, "nan", "NAN", texts the evaluator rejects and texts whose
// arithmetic goes beyond the double range (1e400) have none. A negative zero comes back
// as zero.
std::optional<double> Dconvert(std::string_view text, const EvalContext& context);

}  // namespace grafyx
