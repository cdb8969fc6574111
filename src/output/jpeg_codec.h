#pragma once

#include <QByteArray>
#include <QImage>

#include "output/coded_image.h"

namespace grafyx {

// JPEG through libjpeg. Every libjpeg failure comes back as an error text: the library's
// own exit on an error would end the program.
EncodedImage EncodeJpeg(const QImage& image, int quality);
// An opaque 24-bit bitmap of the file's picture; pictures over the size limit, damaged
// and cut-short files give an error.
DecodedImage DecodeJpeg(const QByteArray& bytes);

}  // namespace grafyx
