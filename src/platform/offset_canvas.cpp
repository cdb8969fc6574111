/*
 * Forwards each drawing of this canvas to the target with its coordinates moved by offset_. Before
 * each call, Target copies this canvas's pen, brush, font and copy mode onto the target,
 * overwriting whatever the target held. The pen position stays in this canvas's own coordinates:
 * Polyline and TextOut move it here, unshifted, after drawing.
 */
#include "platform/offset_canvas.h"

namespace grafyx {

// Called for each forwarded drawing, so state changed on this canvas between calls reaches the
// target.
Canvas& OffsetCanvas::Target() {
  target_.pen = pen;
  target_.brush = brush;
  target_.font = font;
  target_.copyMode = copyMode;
  return target_;
}

std::vector<Point> OffsetCanvas::Shift(std::span<const Point> points) const {
  std::vector<Point> shifted;
  shifted.reserve(points.size());
  for (const Point& p : points) shifted.push_back(Shift(p));
  return shifted;
}

void OffsetCanvas::DrawLine(Point from, Point to) {
  Canvas& target = Target();
  const Point a = Shift(from);
  const Point b = Shift(to);
  target.MoveTo(a.x, a.y);
  target.LineTo(b.x, b.y);
}

void OffsetCanvas::Rectangle(int left, int top, int right, int bottom) {
  const Rect r = Shift(Rect{left, top, right, bottom});
  Target().Rectangle(r.left, r.top, r.right, r.bottom);
}

void OffsetCanvas::FillRect(const Rect& r) {
  Target().FillRect(Shift(r));
}

void OffsetCanvas::Polygon(std::span<const Point> points) {
  Target().Polygon(Shift(points));
}

void OffsetCanvas::Polyline(std::span<const Point> points) {
  Target().Polyline(Shift(points));
  if (!points.empty()) MoveTo(points.back().x, points.back().y);
}

void OffsetCanvas::TextOut(int x, int y, std::string_view text) {
  const Point at = Shift(Point{x, y});
  Target().TextOut(at.x, at.y, text);
  // The target measures the width with this canvas's font, and the pen moves past the text in
  // unshifted coordinates.
  MoveTo(x + TextWidth(text), y);
}

int OffsetCanvas::TextWidth(std::string_view text) {
  return Target().TextWidth(text);
}

int OffsetCanvas::TextHeight(std::string_view text) {
  return Target().TextHeight(text);
}

void OffsetCanvas::CopyRect(const Rect& dest, const QImage& source, const Rect& src) {
  // Only dest is shifted; src refers to the source picture, not to the page.
  Target().CopyRect(Shift(dest), source, src);
}

void OffsetCanvas::StretchDraw(const Rect& dest, const QImage& picture) {
  Target().StretchDraw(Shift(dest), picture);
}

void OffsetCanvas::SetPixel(int x, int y, Color c) {
  const Point at = Shift(Point{x, y});
  Target().SetPixel(at.x, at.y, c);
}

}  // namespace grafyx
