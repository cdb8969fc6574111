#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace grafyx {

// A canvas that only remembers what was asked of it, with the pen, brush and font in
// force at each step, so tests can check the exact strokes of a drawing. Text extents
// are fixed (charWidth per byte, textHeight) so layouts come out the same everywhere.
class RecordingCanvas : public Canvas {
 public:
  enum class Kind {
    Line,
    Rectangle,
    FillRect,
    Polygon,
    Polyline,
    Text,
    CopyRect,
    StretchDraw,
    Pixel
  };

  struct Op {
    Kind kind;
    std::vector<Point> points;  // line: from, to; rectangle/copy: two corners
    std::string text;
    Pen pen;
    Brush brush;
    Font font;
    CopyMode copyMode;
    Color color = 0;  // SetPixel
  };

  RecordingCanvas(int width = 640, int height = 480) : width_(width), height_(height) {}

  int charWidth = 8;
  int textHeight = 16;
  std::vector<Op> ops;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const Rect& r) override;
  void Polygon(std::span<const Point> points) override;
  void Polyline(std::span<const Point> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void CopyRect(const Rect& dest, const QImage& source, const Rect& src) override;
  void StretchDraw(const Rect& dest, const QImage& picture) override;
  void SetPixel(int x, int y, Color c) override;

  // The recorded line segments only.
  std::vector<Op> Lines() const;
  // Draws the recorded operations again on another canvas (copies and stretches,
  // which carry no picture here, are skipped).
  void Replay(Canvas& target) const;

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  Op Make(Kind kind, std::vector<Point> points, std::string text = {}) const;
  int width_;
  int height_;
};

}  // namespace grafyx
