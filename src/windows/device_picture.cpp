#include "windows/device_picture.h"

#include <cmath>

#include "platform/painter_canvas.h"
#include "platform/recorded_image_canvas.h"

namespace grafyx {

DevicePicture::DevicePicture() = default;

DevicePicture::~DevicePicture() = default;

bool DevicePicture::Update(const RecordedImageCanvas& picture, double ratio) {
  if (picture.Empty() || !picture.KeptAsDrawings() || !(ratio > 0)) {
    canvas_.reset();
    image_ = QImage();
    return false;
  }
  const DrawingList& calls = picture.Drawings();
  const bool sameStart = canvas_ && ratio == ratio_ && calls.Generation() == generation_ &&
                         calls.CallCount() >= drawnCalls_ && pictureSize_ == picture.Image().size();
  if (!sameStart) {
    Restart(picture.Image().size(), ratio);
    generation_ = calls.Generation();
  }
  if (drawnCalls_ < calls.CallCount()) {
    calls.Replay(*canvas_, drawnCalls_);
    drawnCalls_ = calls.CallCount();
  }
  return true;
}

// A cleared picture is white; the calls draw everything else on it. One picture pixel
// covers ratio device pixels, and the canvas draws as on a page at that scale.
void DevicePicture::Restart(QSize size, double ratio) {
  canvas_.reset();
  image_ = QImage(static_cast<int>(std::ceil(size.width() * ratio)),
                  static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::white);
  canvas_ = std::make_unique<PainterCanvas>(image_);
  canvas_->SetScalable(true);
  drawnCalls_ = 0;
  pictureSize_ = size;
  ratio_ = ratio;
}

}  // namespace grafyx
