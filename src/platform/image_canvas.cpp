/*
 * Holds the off-screen picture that its PainterCanvas base draws on, and reports changes to the
 * whole picture through onChange. Each method that replaces image_ first calls ReleasePainter. The
 * base canvas draws on image_, and a painter left open would still be held on the picture being
 * replaced.
 */
#include "platform/image_canvas.h"

#include <QPainter>

namespace grafyx {

ImageCanvas::ImageCanvas() : PainterCanvas(image_) {}

ImageCanvas::ImageCanvas(int width, int height, Color fill) : PainterCanvas(image_) {
  // Negative sizes become 0, which gives an empty picture.
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.fill(ToQColor(fill));
}

// The picture goes before the painter a pass may hold on it would: end the painter first.
ImageCanvas::~ImageCanvas() {
  ReleasePainter();
}

void ImageCanvas::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_.width() && height == image_.height()) return;
  ReleasePainter();
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::white);
  // The copy is skipped when either picture has no area. Source composition copies the old pixels
  // exactly as they are.
  if (!image_.isNull() && width > 0 && height > 0) {
    QPainter p(&resized);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);
  Touched(0, 0, width, height);
}

void ImageCanvas::Clear(int width, int height) {
  ReleasePainter();
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.fill(Qt::white);
  Touched(0, 0, width, height);
}

void ImageCanvas::Assign(const QImage& picture) {
  ReleasePainter();
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  Touched(0, 0, image_.width(), image_.height());
}

Color ImageCanvas::Pixel(int x, int y) const {
  if (!image_.valid(x, y)) return 0;
  return FromQColor(QColor(image_.pixel(x, y)));
}

void ImageCanvas::Touched(int left, int top, int right, int bottom) {
  if (onChange) onChange(left, top, right, bottom);
}

}  // namespace grafyx
