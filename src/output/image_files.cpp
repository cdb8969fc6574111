/*
 * Picks the codec for each image format and moves pictures between files and memory. Reading
 * checks that the path is a file no larger than kMaxImageFileBytes, reads every byte, then decodes
 * by format. Writing encodes the whole picture in memory before WriteWholeFile touches the disk.
 * Bitmaps go through Qt's reader and writer, but their header is parsed here first, so that an
 * oversized or truncated file is refused with a plain message before any pixels are allocated.
 */
#include "output/image_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <cstdlib>
#include <optional>

#include "output/image_limits.h"
#include "output/jpeg_codec.h"
#include "output/png_codec.h"
#include "output/whole_file_write.h"

namespace grafyx {

namespace {

EncodedImage EncodeBmp(const QImage& picture) {
  if (picture.isNull()) return {{}, QStringLiteral("There is no picture to save.")};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "bmp");
  // Converting to RGB888 makes the file 24-bit, whatever the format of the source picture.
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB888))) {
    return {{}, QStringLiteral("The bitmap file could not be made: %1").arg(writer.errorString())};
  }
  return {bytes, {}};
}

// Builds the value from `size` bytes starting at `at`, most significant (the last) byte first; for
// example the bytes 0x36 0x04 give 0x0436 = 1078. The caller keeps at + size within the array.
quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// What a bitmap's header announces; read here because Qt's reader refuses some large
// sizes without saying why and takes rows that stop short.
struct BmpHeader {
  long long width = 0;
  long long height = 0;  // negative for rows stored top to bottom
  int bitsPerPixel = 0;
  bool runLengthCoded = false;
  long long pixelOffset = 0;
};

std::optional<BmpHeader> ReadBmpHeader(const QByteArray& bytes) {
  // 26 bytes reach the end of the old core header's bit count, at offsets 24 and 25.
  if (bytes.size() < 26 || !bytes.startsWith("BM")) return std::nullopt;
  BmpHeader header;
  header.pixelOffset = LittleEndian(bytes, 10, 4);
  // Offset 14 holds the header's own size; 12 marks the core header, whose sizes are unsigned
  // 16-bit values.
  if (LittleEndian(bytes, 14, 4) == 12) {  // the old OS/2 header with 16-bit sizes
    header.width = LittleEndian(bytes, 18, 2);
    header.height = LittleEndian(bytes, 20, 2);
    header.bitsPerPixel = static_cast<int>(LittleEndian(bytes, 24, 2));
    return header;
  }
  // 34 bytes reach the end of the compression field, at offsets 30 to 33.
  if (bytes.size() < 34) return std::nullopt;
  // The cast to qint32 keeps a stored negative value negative, for width as well as height.
  header.width = static_cast<qint32>(LittleEndian(bytes, 18, 4));
  header.height = static_cast<qint32>(LittleEndian(bytes, 22, 4));
  header.bitsPerPixel = static_cast<int>(LittleEndian(bytes, 28, 2));
  const quint32 compression = LittleEndian(bytes, 30, 4);
  // 0 (none) and 3 (bit fields) are taken as plain rows; any other code skips the row-size check.
  header.runLengthCoded = compression != 0 && compression != 3;
  return header;
}

// An uncompressed bitmap must hold every row its header announces.
bool RowsMissing(const BmpHeader& header, qsizetype fileSize) {
  if (header.runLengthCoded || header.width <= 0 || header.bitsPerPixel <= 0) return false;
  // Each row is padded to a multiple of 4 bytes: a width of 10 at 24 bits gives (240 + 31) / 32 *
  // 4 = 32 bytes.
  const long long rowBytes = (header.width * header.bitsPerPixel + 31) / 32 * 4;
  // For example, 100 such rows after a pixel offset of 54 need at least 54 + 3200 = 3254 bytes.
  return fileSize < header.pixelOffset + rowBytes * std::llabs(header.height);
}

DecodedImage DecodeBmp(const QByteArray& bytes) {
  const QString damaged = QStringLiteral("The file is not a readable bitmap: %1");
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const std::optional<BmpHeader> header = ReadBmpHeader(bytes);
  // A header this code cannot parse is left to Qt's reader to judge.
  if (header) {
    if (header->width <= 0 || header->height == 0) {
      return {{}, damaged.arg(QStringLiteral("its header announces no pixels"))};
    }
    const long long width = header->width;
    const long long height = std::llabs(header->height);
    // This runs before Qt allocates anything, so an oversized header costs no memory.
    if (!ImageSizeAllowed(width, height)) return {{}, ImageTooLargeMessage(width, height)};
    if (RowsMissing(*header, bytes.size())) {
      return {{}, damaged.arg(QStringLiteral("the file ends before the picture does"))};
    }
  }
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  // Qt's reader says little more than "Unknown error" about a damaged bitmap.
  const QString unreadable = damaged.arg(QStringLiteral("its header or its pixels are damaged"));
  // An invalid size means Qt could not read the header at all.
  if (!reader.size().isValid()) return {{}, unreadable};
  // Our own limit above governs; the reader's default one is smaller.
  reader.setAllocationLimit(0);
  QImage picture;
  if (!reader.read(&picture)) return {{}, unreadable};
  return OpaqueBitmap(picture);
}

}  // namespace

EncodedImage EncodeImage(const QImage& picture, ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return EncodeJpeg(picture, kJpegQuality);
    case ImageFormat::Png: return EncodePng(picture);
    // Bmp breaks out of the switch, so any value that no case matches also reaches the bitmap
    // codec.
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
  // An encoding failure returns before the file is touched.
  if (!encoded.Ok()) return encoded.error;
  return WriteWholeFile(path, encoded.bytes,
                        QStringLiteral("The file %1 could not be written: %2"));
}

DecodedImage ReadImageFile(const QString& path, ImageFormat format) {
  const QFileInfo info(path);
  // A folder fails isFile too and gets the same message.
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
  // readAll alone does not show whether it stopped short, so the device's error state is checked
  // afterwards.
  if (file.error() != QFileDevice::NoError) {
    return {{}, QStringLiteral("The file %1 could not be read: %2").arg(path, file.errorString())};
  }
  return DecodeImage(bytes, format);
}

}  // namespace grafyx
