#pragma once

#include <QFont>

#include "platform/canvas.h"

class QPaintDevice;
class QPainter;

namespace grafyx {

// The canvas over QPainter on any paint device: a QImage, or a widget inside its paint
// event. Every operation opens its own painter, so the device is never left locked.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPaintDevice& device) : device_(&device) {}

  int Width() const override;
  int Height() const override;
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

  // The QFont that font describes; shared by the extents and the drawing.
  static QFont QtFont(const Font& font);

 protected:
  void DrawLine(Point from, Point to) override;
  void SetDevice(QPaintDevice& device) { device_ = &device; }
  // Called after every drawing operation with the touched area (device pixels).
  virtual void Touched(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}

 private:
  void ApplyPen(QPainter& p) const;
  void ApplyBrush(QPainter& p) const;
  void TouchedAll() { Touched(0, 0, Width(), Height()); }
  QPaintDevice* device_;
};

}  // namespace grafyx
