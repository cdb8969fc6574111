#pragma once

#include <QImage>
#include <functional>

#include "platform/painter_canvas.h"

namespace grafyx {

// An off-screen 24-bit picture with its canvas: the graph image, the caption strip and
// the snapshot bitmaps. A listener hears of every changed area so that a window
// showing the picture can repaint just that part.
class ImageCanvas : public PainterCanvas {
 public:
  ImageCanvas();
  ImageCanvas(int width, int height, Color fill = 0xFFFFFF);
  ~ImageCanvas() override;
  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  const QImage& Image() const { return image_; }
  // Resizes the picture; what was there stays in the top-left corner, new area is white.
  virtual void SetSize(int width, int height);
  // A fresh picture of this size, all white (a cleared picture).
  virtual void Clear(int width, int height);
  virtual void Assign(const QImage& picture);
  bool Empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }
  Color Pixel(int x, int y) const;

  std::function<void(int left, int top, int right, int bottom)> onChange;

 protected:
  void Touched(int left, int top, int right, int bottom) override;

 private:
  QImage image_;
};

}  // namespace grafyx
