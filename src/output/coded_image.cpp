/*
 * Lays a decoded picture on a white RGB32 bitmap, so that transparent parts come out white, or
 * reports that the bitmap could not be allocated.
 */
#include "output/coded_image.h"

#include <QPainter>

namespace grafyx {

DecodedImage OpaqueBitmap(const QImage& decoded) {
  QImage bitmap(decoded.size(), QImage::Format_RGB32);
  if (bitmap.isNull()) return {{}, QStringLiteral("Not enough memory to open the image.")};
  bitmap.fill(Qt::white);
  {
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, decoded);
  }
  return {bitmap, {}};
}

}  // namespace grafyx
