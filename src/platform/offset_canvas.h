#pragma once

#include <vector>

#include "platform/canvas.h"

namespace grafyx {

// Draws on another canvas with every coordinate shifted by an offset: a picture's
// drawings put back at the place the picture has in a larger page. The pen, brush, font
// and copy mode of this canvas go to the target with every drawing.
class OffsetCanvas : public Canvas {
 public:
  OffsetCanvas(Canvas& target, Point offset, int width, int height)
      : target_(target), offset_(offset), width_(width), height_(height) {}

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
  void BeginPass() override { target_.BeginPass(); }
  void EndPass() override { target_.EndPass(); }
  void ClipTo(const Rect& area) override { target_.ClipTo(Shift(area)); }
  void Unclip() override { target_.Unclip(); }

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  Canvas& Target();
  Point Shift(Point p) const { return {p.x + offset_.x, p.y + offset_.y}; }
  Rect Shift(const Rect& r) const {
    return {r.left + offset_.x, r.top + offset_.y, r.right + offset_.x, r.bottom + offset_.y};
  }
  std::vector<Point> Shift(std::span<const Point> points) const;

  Canvas& target_;
  Point offset_;
  int width_;
  int height_;
};

}  // namespace grafyx
