/*
 * Renders a widget area into an RGB32 image at device pixel ratio 1. The image is filled first
 * with the window colour, so pixels the widget leaves unpainted match its background. An empty
 * area gives a null image.
 */
#include "windows/logical_picture.h"

#include <QWidget>

namespace grafyx {

QImage PictureAtLogicalPixels(QWidget& widget, const QRect& area) {
  QImage picture(area.size(), QImage::Format_RGB32);
  if (picture.isNull()) return picture;
  picture.setDevicePixelRatio(1);
  picture.fill(widget.palette().window().color());
  widget.render(&picture, QPoint(), QRegion(area));
  return picture;
}

}  // namespace grafyx
