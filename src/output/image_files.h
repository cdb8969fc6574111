#pragma once

#include <QImage>
#include <QString>

#include "output/coded_image.h"
#include "output/image_format.h"

namespace grafyx {

// JPEG files are written at the highest quality.
inline constexpr int kJpegQuality = 100;
// Files larger than this are not read into memory at all.
inline constexpr qint64 kMaxImageFileBytes = 1LL << 30;

// Encodes the picture in memory and writes it to a temporary file beside the target,
// which replaces the target only once complete: a failed save leaves the old file as it
// was. Returns an empty text, or the reason nothing was saved.
QString WriteImageFile(const QImage& picture, const QString& path, ImageFormat format);

// Reads and decodes the whole file; the picture comes back as an opaque 24-bit bitmap.
DecodedImage ReadImageFile(const QString& path, ImageFormat format);

// The picture as each format's bytes, and back.
EncodedImage EncodeImage(const QImage& picture, ImageFormat format);
DecodedImage DecodeImage(const QByteArray& bytes, ImageFormat format);

}  // namespace grafyx
