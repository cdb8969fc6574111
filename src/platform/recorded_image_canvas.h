#pragma once

#include "platform/drawing_list.h"
#include "platform/image_canvas.h"

namespace grafyx {

// A picture that keeps, beside its pixels, the drawing calls made on it since it was
// last cleared, so it can be written out again with its lines as lines. A picture given
// to it whole (an opened or pasted one) starts a fresh list as its first entry.
class RecordedImageCanvas : public ImageCanvas {
 public:
  using ImageCanvas::ImageCanvas;

  const DrawingList& Drawings() const { return drawings_; }
  // Whether every drawing since the last clear is kept as a call.
  bool KeptAsDrawings() const { return drawings_.Complete(); }
  // Draws the picture again on another canvas: its drawing calls on a white ground when
  // all are kept, its pixels otherwise.
  void DrawOn(Canvas& target) const;

  void SetSize(int width, int height) override;
  void Clear(int width, int height) override;
  void Assign(const QImage& picture) override;

  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const Rect& r) override;
  void Polygon(std::span<const Point> points) override;
  void Polyline(std::span<const Point> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  void CopyRect(const Rect& dest, const QImage& source, const Rect& src) override;
  void StretchDraw(const Rect& dest, const QImage& picture) override;
  void SetPixel(int x, int y, Color c) override;

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  DrawingList drawings_;
};

}  // namespace grafyx
