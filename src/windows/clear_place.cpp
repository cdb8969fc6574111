/*
 * Finds a frame position that hides none of the given rectangles: first the wanted frame pulled
 * inside the area, then, if that overlaps, the clear candidate beside some rectangle that lies
 * nearest to it.
 */
#include "windows/clear_place.h"

#include <algorithm>
#include <limits>

#include "windows/screen_fit.h"

namespace grafyx {

namespace {

// A little room between the window and what it leaves in sight.
constexpr int kGap = 4;

bool CoversAny(const QRect& frame, const std::vector<QRect>& keepClear) {
  return std::any_of(keepClear.begin(), keepClear.end(), [&frame](const QRect& kept) {
    return !kept.isEmpty() && frame.intersects(kept);
  });
}

int DistanceBetween(const QPoint& a, const QPoint& b) {
  return (a - b).manhattanLength();
}

}  // namespace

QRect ClearPlace(const QRect& wanted, const std::vector<QRect>& keepClear, const QRect& area) {
  const QRect inside = FrameInside(wanted, area);
  if (!CoversAny(inside, keepClear)) return inside;
  std::vector<QRect> beside;
  for (const QRect& kept : keepClear) {
    if (kept.isEmpty()) continue;
    const QSize size = inside.size();
    // Four candidates per rectangle, of the same size, 4 pixels beyond its edge and moved along
    // one axis only: right, left, below, above.
    beside.emplace_back(QPoint(kept.right() + 1 + kGap, inside.top()), size);
    beside.emplace_back(QPoint(kept.left() - kGap - size.width(), inside.top()), size);
    beside.emplace_back(QPoint(inside.left(), kept.bottom() + 1 + kGap), size);
    beside.emplace_back(QPoint(inside.left(), kept.top() - kGap - size.height()), size);
  }
  // When every candidate still overlaps, the overlapping inside frame is returned.
  QRect best = inside;
  int bestDistance = std::numeric_limits<int>::max();
  for (const QRect& candidate : beside) {
    const QRect placed = FrameInside(candidate, area);
    if (CoversAny(placed, keepClear)) continue;
    // Manhattan distance between top-left corners, measured after the candidate is pulled inside
    // the area; on a tie the earlier candidate stays.
    const int distance = DistanceBetween(placed.topLeft(), inside.topLeft());
    if (distance < bestDistance) {
      best = placed;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace grafyx
