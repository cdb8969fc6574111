// Fuzz target: any bytes as a PNG file to open. Either a picture within the size limit,
// opaque and 24-bit, that goes through the encoder and back pixel for pixel, or an error
// text; never a crash, a jump out of libpng past our cleanup, or the process ending.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "output/image_limits.h"
#include "output/png_codec.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const grafyx::DecodedImage decoded = grafyx::DecodePng(bytes);
  if (!decoded.Ok()) {
    Check(!decoded.error.isEmpty());
    return 0;
  }
  const QImage& image = decoded.image;
  Check(grafyx::ImageSizeAllowed(image.width(), image.height()));
  Check(image.format() == QImage::Format_RGB32);
  if (static_cast<long long>(image.width()) * image.height() <= 65536) {
    const grafyx::EncodedImage again = grafyx::EncodePng(image);
    Check(again.Ok());
    const grafyx::DecodedImage back = grafyx::DecodePng(again.bytes);
    Check(back.Ok());
    Check(back.image == image);
  }
  return 0;
}
