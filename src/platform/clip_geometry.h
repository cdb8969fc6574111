#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace grafyx {

// Cutting drawings to a rectangle by their geometry, for devices that keep drawings
// but not clip areas (an SVG file).

// The part of a line inside the area, if any (Liang-Barsky).
std::optional<QLineF> ClipLine(const QLineF& line, const QRectF& area);

// The runs of an open polyline that lie inside the area, each as a polyline of its own.
std::vector<QPolygonF> ClipPolyline(const QPolygonF& polyline, const QRectF& area);

// The part of a filled polygon inside the area (Sutherland-Hodgman): the same filled
// region, cut at the area's edges.
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& area);

}  // namespace grafyx
