/*
 * Paints the control's canvas picture and forwards pointer events to the callbacks. The canvas
 * reports each changed rectangle through onChange, which grows changed_ and schedules a repaint of
 * that area. paintEvent resets changed_ and copies the matching part of the picture, or of a
 * sharper copy redrawn at the device pixel ratio.
 */
#include "windows/image_view.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace grafyx {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Opaque painting: paintEvent covers every pixel itself, so Qt skips clearing the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A rectangle already inside changed_ needs no new update. Otherwise the union is requested,
  // which keeps Qt's pending region a single rectangle. Right and bottom are exclusive here: 10,10
  // to 20,30 is a 10 by 20 area.
  canvas_.onChange = [this](int left, int top, int right, int bottom) {
    const QRect area(left, top, right - left, bottom - top);
    if (changed_.contains(area)) return;
    changed_ |= area;
    update(changed_);
  };
}

void ImageView::ClearPicture() {
  canvas_.Clear(width(), height());
  canvas_.pen = Pen{};
  canvas_.brush = Brush{};
  canvas_.font = Font{};
  canvas_.copyMode = CopyMode::SrcCopy;
  canvas_.MoveTo(0, 0);
  update();
}

void ImageView::paintEvent(QPaintEvent* event) {
  // Reset first, because this painting covers every change reported so far.
  changed_ = QRect();
  QPainter p(this);
  const QImage& picture = canvas_.Image();
  if (picture.isNull()) {
    p.fillRect(event->rect(), Qt::white);
    return;
  }
  // The device this painting lands on: the screen, or a picture grabbed at any ratio.
  const QPaintEngine* engine = p.paintEngine();
  const double ratio =
      engine != nullptr ? engine->paintDevice()->devicePixelRatio() : devicePixelRatio();
  // At ratio 1 the picture is already in device pixels. Otherwise devicePicture_ is brought up to
  // date and used only if Update reports success.
  const bool sharper = ratio != 1 && devicePicture_.Update(canvas_, ratio);
  const QImage& shown = sharper ? devicePicture_.Image() : picture;
  // When the sizes match, only the damaged area is copied. With the sharper picture the source
  // rectangle is scaled by the ratio, so area 10,10,5,5 at ratio 2 reads 20,20,10,10.
  if (picture.size() == size()) {
    const QRectF area = event->rect();
    const double scale = sharper ? ratio : 1;
    p.drawImage(
        area, shown,
        QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
  } else {
    // When the sizes differ, the whole picture is stretched over the control.
    p.drawImage(rect(), shown);
  }
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  // Positions are rounded to whole pixels before being handed on.
  if (onMouseMove) onMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseUp) onMouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

}  // namespace grafyx
