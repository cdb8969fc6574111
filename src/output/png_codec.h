#pragma once

#include <QByteArray>
#include <QImage>

#include "output/coded_image.h"

namespace grafyx {

// PNG through libpng, 8 bits per channel. Every libpng failure comes back as an error
// text.
EncodedImage EncodePng(const QImage& image);
// An opaque 24-bit bitmap of the file's picture, transparent parts on white; pictures
// over the size limit, files of another kind, damaged and cut-short files give an error.
DecodedImage DecodePng(const QByteArray& bytes);

}  // namespace grafyx
