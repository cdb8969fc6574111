/*
 * Keeps an ImageCanvas picture and a DrawingList of the drawing calls made on it in step. Each
 * drawing override first records the call in drawings_ and then lets ImageCanvas draw the pixels.
 * Nothing is recorded while the picture is Empty, nor for a call with no extent, such as a line to
 * its own start or an empty text. Clear and Assign start the list afresh, SetSize records white
 * fills for any area the picture gains, and DrawOn replays the list, or stretches the pixels when
 * the list is not complete.
 */
#include "platform/recorded_image_canvas.h"

namespace grafyx {

void RecordedImageCanvas::DrawOn(Canvas& target) const {
  if (Empty()) return;
  const Rect whole{0, 0, Image().width(), Image().height()};
  if (!drawings_.Complete()) {
    target.StretchDraw(whole, Image());
    return;
  }
  DrawingPass pass(target);
  // The clip keeps replayed strokes within the picture's bounds, and the white fill gives the
  // calls a white ground to be drawn on.
  target.ClipTo(whole);
  target.brush = Brush{0xFFFFFF, BrushStyle::Solid};
  target.FillRect(whole);
  drawings_.Replay(target);
  target.Unclip();
}

void RecordedImageCanvas::SetSize(int width, int height) {
  const int oldWidth = Image().width();
  const int oldHeight = Image().height();
  ImageCanvas::SetSize(width, height);
  if (Empty()) {
    // A picture with no area keeps no list.
    drawings_.Reset();
    return;
  }
  // Area the picture gained is white, whatever was drawn towards it before.
  const Brush kept = brush;
  brush = Brush{0xFFFFFF, BrushStyle::Solid};
  // Growing from 100 by 80 to 120 by 100 records a strip (100,0,120,100) on the right and a strip
  // (0,80,120,100) below; their corner is filled twice.
  if (width > oldWidth) drawings_.FillRect(*this, {oldWidth, 0, width, height});
  if (height > oldHeight) drawings_.FillRect(*this, {0, oldHeight, width, height});
  // The caller's brush comes back, so the white brush applies only to these two records.
  brush = kept;
}

void RecordedImageCanvas::Clear(int width, int height) {
  ImageCanvas::Clear(width, height);
  drawings_.Reset();
}

void RecordedImageCanvas::Assign(const QImage& picture) {
  ImageCanvas::Assign(picture);
  drawings_.Reset();
  // A picture assigned whole becomes the only entry of the new list.
  if (!Empty()) drawings_.StretchDraw({0, 0, Image().width(), Image().height()}, Image());
}

void RecordedImageCanvas::DrawLine(Point from, Point to) {
  if (!Empty() && from != to) drawings_.Line(*this, from, to);
  ImageCanvas::DrawLine(from, to);
}

void RecordedImageCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (!Empty() && right > left && bottom > top)
    drawings_.Rectangle(*this, {left, top, right, bottom});
  ImageCanvas::Rectangle(left, top, right, bottom);
}

void RecordedImageCanvas::FillRect(const Rect& r) {
  if (!Empty()) drawings_.FillRect(*this, r);
  ImageCanvas::FillRect(r);
}

void RecordedImageCanvas::Polygon(std::span<const Point> points) {
  if (!Empty() && !points.empty()) drawings_.Polygon(*this, points);
  ImageCanvas::Polygon(points);
}

void RecordedImageCanvas::Polyline(std::span<const Point> points) {
  if (!Empty() && !points.empty()) drawings_.Polyline(*this, points);
  ImageCanvas::Polyline(points);
}

void RecordedImageCanvas::TextOut(int x, int y, std::string_view text) {
  if (!Empty() && !text.empty()) drawings_.Text(*this, {x, y}, text);
  ImageCanvas::TextOut(x, y, text);
}

void RecordedImageCanvas::CopyRect(const Rect& dest, const QImage& source, const Rect& src) {
  if (!Empty() && !source.isNull()) drawings_.CopyRect(*this, dest, source, src);
  ImageCanvas::CopyRect(dest, source, src);
}

void RecordedImageCanvas::StretchDraw(const Rect& dest, const QImage& picture) {
  if (!Empty() && !picture.isNull()) {
    // A picture over the whole image hides all drawn before it: the list starts with it.
    if (dest.left <= 0 && dest.top <= 0 && dest.right >= Width() && dest.bottom >= Height())
      drawings_.Reset();
    drawings_.StretchDraw(dest, picture);
  }
  ImageCanvas::StretchDraw(dest, picture);
}

void RecordedImageCanvas::SetPixel(int x, int y, Color c) {
  if (!Empty()) drawings_.SetPixel({x, y}, c);
  ImageCanvas::SetPixel(x, y, c);
}

}  // namespace grafyx
