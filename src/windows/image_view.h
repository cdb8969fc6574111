#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/recorded_image_canvas.h"
#include "windows/device_picture.h"

namespace grafyx {

// An image control: shows its picture stretched to the control (they are kept the same
// size, so no scaling happens) and reports pointer events in image pixels. Drawing on
// its canvas repaints only the changed area; the canvas keeps its drawing calls too.
// The picture is in the control's own pixels; on a high-density screen it is shown
// drawn again from its calls at the screen's device pixels, so it is as sharp there.
class ImageView final : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  RecordedImageCanvas& Canvas() { return canvas_; }
  const RecordedImageCanvas& Canvas() const { return canvas_; }
  const QImage& Picture() const { return canvas_.Image(); }
  // Clears the picture: the next drawing starts on a fresh white picture of the
  // control's size, with a fresh canvas state.
  void ClearPicture();

  std::function<void(int x, int y)> onMouseMove;
  std::function<void(int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  RecordedImageCanvas canvas_;
  DevicePicture devicePicture_;
  // The area changed since the last painting, as one rectangle: handing Qt every symbol's
  // own rectangle makes its dirty region a list of thousands that each new one is merged
  // into, while a rectangle that covers the ones before keeps it a single rectangle.
  QRect changed_;
};

}  // namespace grafyx
