/*
 * Records each drawing request as an Op that holds the points it was given and the pen, brush,
 * font and copy mode in force at the call, and draws nothing. The pen position still moves as on a
 * drawing canvas after a polyline or a text, with text measured at charWidth per byte. Lines picks
 * out the recorded segments, and Replay sends each Op back to another canvas after setting that
 * canvas's state from it.
 */
#include "platform/recording_canvas.h"

namespace grafyx {

RecordingCanvas::Op RecordingCanvas::Make(Kind kind, std::vector<Point> points,
                                          std::string text) const {
  // color starts at 0 here and only SetPixel sets it.
  return Op{kind, std::move(points), std::move(text), pen, brush, font, copyMode, 0};
}

void RecordingCanvas::DrawLine(Point from, Point to) {
  ops.push_back(Make(Kind::Line, {from, to}));
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  ops.push_back(Make(Kind::Rectangle, {{left, top}, {right, bottom}}));
}

void RecordingCanvas::FillRect(const Rect& r) {
  ops.push_back(Make(Kind::FillRect, {{r.left, r.top}, {r.right, r.bottom}}));
}

void RecordingCanvas::Polygon(std::span<const Point> points) {
  ops.push_back(Make(Kind::Polygon, {points.begin(), points.end()}));
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
  ops.push_back(Make(Kind::Polyline, {points.begin(), points.end()}));
  if (!points.empty()) MoveTo(points.back().x, points.back().y);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  ops.push_back(Make(Kind::Text, {{x, y}}, std::string(text)));
  // The pen moves by the fixed width: "abc" with charWidth 8 ends 24 to the right of x.
  MoveTo(x + TextWidth(text), y);
}

int RecordingCanvas::TextWidth(std::string_view text) {
  // The width counts bytes, so a character of several UTF-8 bytes counts several times.
  return charWidth * static_cast<int>(text.size());
}

int RecordingCanvas::TextHeight(std::string_view /*text*/) {
  return textHeight;
}

void RecordingCanvas::CopyRect(const Rect& dest, const QImage& /*source*/, const Rect& src) {
  // Only the rectangles are kept and the picture is not, which is why Replay skips these.
  ops.push_back(Make(Kind::CopyRect, {{dest.left, dest.top},
                                      {dest.right, dest.bottom},
                                      {src.left, src.top},
                                      {src.right, src.bottom}}));
}

void RecordingCanvas::StretchDraw(const Rect& dest, const QImage& /*picture*/) {
  ops.push_back(Make(Kind::StretchDraw, {{dest.left, dest.top}, {dest.right, dest.bottom}}));
}

void RecordingCanvas::SetPixel(int x, int y, Color c) {
  Op op = Make(Kind::Pixel, {{x, y}});
  op.color = c;
  ops.push_back(std::move(op));
}

std::vector<RecordingCanvas::Op> RecordingCanvas::Lines() const {
  std::vector<Op> lines;
  for (const Op& op : ops) {
    if (op.kind == Kind::Line) lines.push_back(op);
  }
  return lines;
}

void RecordingCanvas::Replay(Canvas& target) const {
  for (const Op& op : ops) {
    // The state is set before each call, so every Op draws with what was in force when it was
    // recorded, and the target keeps the last Op's state afterwards.
    target.pen = op.pen;
    target.brush = op.brush;
    target.font = op.font;
    target.copyMode = op.copyMode;
    switch (op.kind) {
      case Kind::Line:
        // A line goes through MoveTo and then LineTo, from its first point to its second.
        target.MoveTo(op.points[0].x, op.points[0].y);
        target.LineTo(op.points[1].x, op.points[1].y);
        break;
      case Kind::Rectangle:
        target.Rectangle(op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y);
        break;
      case Kind::FillRect:
        target.FillRect({op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y});
        break;
      case Kind::Polygon: target.Polygon(op.points); break;
      case Kind::Polyline: target.Polyline(op.points); break;
      case Kind::Text: target.TextOut(op.points[0].x, op.points[0].y, op.text); break;
      case Kind::Pixel: target.SetPixel(op.points[0].x, op.points[0].y, op.color); break;
      case Kind::CopyRect:
      case Kind::StretchDraw: break;
    }
  }
}

}  // namespace grafyx
