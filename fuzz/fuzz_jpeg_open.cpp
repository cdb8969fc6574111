// Fuzz target: any bytes as a JPEG file to open. Either a picture within the size limit,
// opaque and 24-bit, that encodes and decodes again at its own size, or an error text;
// never a crash, a jump out of libjpeg past our cleanup, or the process ending.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "output/image_limits.h"
#include "output/jpeg_codec.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const grafyx::DecodedImage decoded = grafyx::DecodeJpeg(bytes);
  if (!decoded.Ok()) {
    Check(!decoded.error.isEmpty());
    return 0;
  }
  const QImage& image = decoded.image;
  Check(grafyx::ImageSizeAllowed(image.width(), image.height()));
  Check(image.format() == QImage::Format_RGB32);
  // Small pictures go round once more through the encoder.
  if (static_cast<long long>(image.width()) * image.height() <= 4096) {
    const grafyx::EncodedImage again = grafyx::EncodeJpeg(image, 100);
    Check(again.Ok());
    const grafyx::DecodedImage back = grafyx::DecodeJpeg(again.bytes);
    Check(back.Ok());
    Check(back.image.size() == image.size());
  }
  return 0;
}
