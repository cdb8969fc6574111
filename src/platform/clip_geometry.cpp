/*
 * Clips lines, polylines and polygons to an axis-aligned rectangle, its edges counting as inside.
 * ClipLine narrows the segment's parameter range edge by edge (Liang–Barsky). ClipPolyline clips
 * each segment that way and joins adjoining pieces into runs. ClipPolygon cuts the whole polygon
 * against one edge at a time (Sutherland–Hodgman).
 */
#include "platform/clip_geometry.h"

#include <functional>

namespace grafyx {

std::optional<QLineF> ClipLine(const QLineF& line, const QRectF& area) {
  const double dx = line.dx();
  const double dy = line.dy();
  // Parameter 0 is the line's start and 1 its end; the result runs from pointAt(enter) to
  // pointAt(leave).
  double enter = 0.0;
  double leave = 1.0;
  // Each edge: p * t <= q keeps the point at parameter t inside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                       area.bottom() - line.y1()};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge lies wholly outside it when q is negative.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment is entering through this edge, a positive one that it is
    // leaving. For example, (-5,0)-(5,0) against left 0 gives t = 0.5, so the result starts at
    // (0,0). If enter ever passes leave, the segment misses the area.
    if (p[i] < 0.0) {
      if (t > leave) return std::nullopt;
      if (t > enter) enter = t;
    } else {
      if (t < enter) return std::nullopt;
      if (t < leave) leave = t;
    }
  }
  return QLineF(line.pointAt(enter), line.pointAt(leave));
}

std::vector<QPolygonF> ClipPolyline(const QPolygonF& polyline, const QRectF& area) {
  std::vector<QPolygonF> runs;
  QPolygonF run;
  for (qsizetype i = 1; i < polyline.size(); ++i) {
    const std::optional<QLineF> piece = ClipLine(QLineF(polyline[i - 1], polyline[i]), area);
    if (!piece) {
      if (run.size() > 1) runs.push_back(run);
      run.clear();
      continue;
    }
    // A piece continues the run only if it starts where the run ends. Otherwise the segment
    // re-entered the area, so a new run begins. Runs of a single point are dropped.
    if (run.isEmpty() || run.back() != piece->p1()) {
      if (run.size() > 1) runs.push_back(run);
      run = QPolygonF{piece->p1()};
    }
    run << piece->p2();
  }
  if (run.size() > 1) runs.push_back(run);
  return runs;
}

QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& area) {
  // One edge of the area at a time: keep what lies on its inner side.
  using Inside = std::function<bool(const QPointF&)>;
  using Cross = std::function<QPointF(const QPointF&, const QPointF&)>;
  const auto crossX = [](double x) {
    return [x](const QPointF& a, const QPointF& b) {
      // Only called for a pair on opposite sides of the edge, so the divisor is never zero.
      return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
  };
  const auto crossY = [](double y) {
    return [y](const QPointF& a, const QPointF& b) {
      return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
  };
  const std::pair<Inside, Cross> edges[4] = {
      {[&](const QPointF& p) { return p.x() >= area.left(); }, crossX(area.left())},
      {[&](const QPointF& p) { return p.x() <= area.right(); }, crossX(area.right())},
      {[&](const QPointF& p) { return p.y() >= area.top(); }, crossY(area.top())},
      {[&](const QPointF& p) { return p.y() <= area.bottom(); }, crossY(area.bottom())},
  };
  QPolygonF result = polygon;
  for (const auto& [inside, cross] : edges) {
    // Once every vertex has been cut away, later edges have nothing left to clip.
    if (result.isEmpty()) break;
    QPolygonF kept;
    for (qsizetype i = 0; i < result.size(); ++i) {
      const QPointF& current = result[i];
      // For the first vertex, the previous one wraps to the last, closing the polygon.
      const QPointF& previous = result[(i + result.size() - 1) % result.size()];
      // Going inside adds the crossing point and the vertex, going outside adds only the crossing
      // point, and staying outside adds nothing.
      if (inside(current)) {
        if (!inside(previous)) kept << cross(previous, current);
        kept << current;
      } else if (inside(previous)) {
        kept << cross(previous, current);
      }
    }
    result = kept;
  }
  return result;
}

}  // namespace grafyx
