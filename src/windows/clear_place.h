#pragma once

#include <QRect>
#include <vector>

namespace grafyx {

// Where a window's frame goes so that it hides none of the places it must leave in
// sight (a menu bar, results, a readout). `wanted` is the frame where it would go; the
// result is that frame moved inside `area` when it then covers none of `keepClear`;
// otherwise the nearest frame beside one of them (right of, left of, below or above it),
// inside `area`, that covers none; where the screen has no such room, `wanted` moved
// inside `area`. Empty rectangles in `keepClear` are ignored.
QRect ClearPlace(const QRect& wanted, const std::vector<QRect>& keepClear, const QRect& area);

}  // namespace grafyx
