#include "output/image_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdlib>

#include "output/image_limits.h"
#include "output/jpeg_codec.h"
#include "output/png_codec.h"

namespace grafyx {

namespace {

EncodedImage EncodeBmp(const QImage& picture) {
  if (picture.isNull()) return {{}, QStringLiteral("There is no picture to save.")};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "bmp");
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB888))) {
    return {{}, QStringLiteral("The bitmap file could not be made: %1").arg(writer.errorString())};
  }
  return {bytes, {}};
}

quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// Qt's reader takes a bitmap whose pixel rows stop short and fills the rest; an
// uncompressed bitmap must hold every row its header announces.
bool UncompressedRowsMissing(const QByteArray& bytes) {
  if (bytes.size() < 30) return false;  // the reader refuses it itself
  const quint32 headerSize = LittleEndian(bytes, 14, 4);
  long long width = 0;
  long long height = 0;
  int bitsPerPixel = 0;
  if (headerSize == 12) {
    width = LittleEndian(bytes, 18, 2);
    height = LittleEndian(bytes, 20, 2);
    bitsPerPixel = static_cast<int>(LittleEndian(bytes, 24, 2));
  } else {
    if (bytes.size() < 34) return false;
    width = static_cast<qint32>(LittleEndian(bytes, 18, 4));
    height = static_cast<qint32>(LittleEndian(bytes, 22, 4));
    bitsPerPixel = static_cast<int>(LittleEndian(bytes, 28, 2));
    const quint32 compression = LittleEndian(bytes, 30, 4);
    if (compression != 0 && compression != 3) return false;  // run-length coded
  }
  if (width <= 0 || bitsPerPixel <= 0) return false;
  const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  const long long needed = LittleEndian(bytes, 10, 4) + rowBytes * std::llabs(height);
  return bytes.size() < needed;
}

DecodedImage DecodeBmp(const QByteArray& bytes) {
  const QString damaged = QStringLiteral("The file is not a readable bitmap: %1");
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  if (!size.isValid()) return {{}, damaged.arg(reader.errorString())};
  if (!ImageSizeAllowed(size.width(), size.height())) {
    return {{}, ImageTooLargeMessage(size.width(), size.height())};
  }
  if (UncompressedRowsMissing(bytes)) {
    return {{}, damaged.arg(QStringLiteral("the file ends before the picture does"))};
  }
  // Our own limit above governs; the reader's default one is smaller.
  reader.setAllocationLimit(0);
  QImage picture;
  if (!reader.read(&picture)) return {{}, damaged.arg(reader.errorString())};
  return OpaqueBitmap(picture);
}

}  // namespace

EncodedImage EncodeImage(const QImage& picture, ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return EncodeJpeg(picture, kJpegQuality);
    case ImageFormat::Png: return EncodePng(picture);
    case ImageFormat::Bmp: break;
  }
  return EncodeBmp(picture);
}

DecodedImage DecodeImage(const QByteArray& bytes, ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return DecodeJpeg(bytes);
    case ImageFormat::Png: return DecodePng(bytes);
    case ImageFormat::Bmp: break;
  }
  return DecodeBmp(bytes);
}

QString WriteImageFile(const QImage& picture, const QString& path, ImageFormat format) {
  const EncodedImage encoded = EncodeImage(picture, format);
  if (!encoded.Ok()) return encoded.error;
  QSaveFile file(path);
  const QString failed = QStringLiteral("The file %1 could not be written: %2");
  if (!file.open(QIODevice::WriteOnly)) return failed.arg(path, file.errorString());
  if (file.write(encoded.bytes) != encoded.bytes.size()) {
    file.cancelWriting();
    return failed.arg(path, file.errorString());
  }
  if (!file.commit()) return failed.arg(path, file.errorString());
  return {};
}

DecodedImage ReadImageFile(const QString& path, ImageFormat format) {
  const QFileInfo info(path);
  if (!info.isFile()) return {{}, kFileDoesNotExist};
  if (info.size() > kMaxImageFileBytes) {
    return {{},
            QStringLiteral("The file %1 is too large to be a picture this program opens.")
                .arg(info.fileName())};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, QStringLiteral("The file %1 could not be read: %2").arg(path, file.errorString())};
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return {{}, QStringLiteral("The file %1 could not be read: %2").arg(path, file.errorString())};
  }
  return DecodeImage(bytes, format);
}

}  // namespace grafyx
