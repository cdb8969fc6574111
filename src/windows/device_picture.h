#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace grafyx {

class PainterCanvas;
class RecordedImageCanvas;

// A picture drawn again at a screen's device pixels from the drawing calls it keeps, so
// that on a high-density screen its lines and letters are as sharp as the screen allows
// while the picture itself stays at its own pixel size. Only the calls made since the
// last update are drawn, so a curve traced segment by segment costs no more than once.
class DevicePicture {
 public:
  DevicePicture();
  ~DevicePicture();
  DevicePicture(const DevicePicture&) = delete;
  DevicePicture& operator=(const DevicePicture&) = delete;

  // Brings the copy up to date with the picture at this ratio of device pixels to the
  // picture's pixels. False when the picture cannot be drawn again (some drawing was not
  // kept as a call, or there is none): the caller then shows the picture's own pixels.
  bool Update(const RecordedImageCanvas& picture, double ratio);
  // The copy, with its device pixel ratio set.
  const QImage& Image() const { return image_; }

 private:
  void Restart(QSize size, double ratio);

  QImage image_;
  std::unique_ptr<PainterCanvas> canvas_;
  std::uint64_t generation_ = 0;
  std::size_t drawnCalls_ = 0;
  QSize pictureSize_;
  double ratio_ = 0;
};

}  // namespace grafyx
