#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace grafyx {

// The outcome of decoding a file's bytes: the picture, or why there is none.
struct DecodedImage {
  QImage image;
  QString error;
  bool Ok() const { return error.isEmpty() && !image.isNull(); }
};

// The outcome of encoding a picture: the file's bytes, or why there are none.
struct EncodedImage {
  QByteArray bytes;
  QString error;
  bool Ok() const { return error.isEmpty(); }
};

// A decoded picture as the opaque 24-bit bitmap the graph takes: transparent parts
// lie on white. An empty error and a null image mean the memory ran out.
DecodedImage OpaqueBitmap(const QImage& decoded);

}  // namespace grafyx
