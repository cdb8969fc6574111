/*
 * Checks the picture files. WriteImageFile encodes a QImage as BMP, PNG or JPEG and stores it;
 * ReadImageFile and the decode functions read one back into a DecodedImage whose error says why
 * reading failed. The tests round-trip a drawn picture and check that a save either replaces the
 * old file whole or leaves it alone. They also feed in damaged, foreign and oversized files, the
 * oversized ones made by patching the header of a valid file. Each test gets its own temporary
 * folder.
 */
#include "output/image_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <string>

#include "output/image_limits.h"
#include "output/jpeg_codec.h"
#include "output/png_codec.h"

namespace grafyx {
namespace {

// A graph-like picture: white, a grey grid, a red and a blue curve, odd sizes.
QImage GraphPicture(int width = 471, int height = 317) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QColor(128, 128, 128));
  // Grid lines every 47 pixels: 11 of them across the default width of 471.
  for (int x = 0; x < width; x += 47) p.drawLine(x, 0, x, height - 1);
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(0, height - 1, width - 1, 0);
  p.setPen(QColor(0, 0, 255));
  p.drawEllipse(40, 30, 200, 150);
  p.fillRect(300, 200, 60, 40, QColor(0, 128, 0));
  return picture;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
  // b must be at least as large as a, so callers check for equal sizes first. Alpha is ignored:
  // only red, green and blue are compared.
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning void.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class ImageFilesTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // QTemporaryDir removes the folder and its files when the fixture is destroyed, so each test
  // starts with an empty folder.
  QTemporaryDir dir;
};

TEST_F(ImageFilesTest, BmpAndPngGiveBackTheSamePixels) {
  const QImage picture = GraphPicture();
  for (auto [name, format] : {std::pair{"g.bmp", ImageFormat::Bmp}, {"g.png", ImageFormat::Png}}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(WriteImageFile(picture, Path(name), format), "");
    const DecodedImage back = ReadImageFile(Path(name), format);
    ASSERT_TRUE(back.Ok()) << back.error.toStdString();
    ASSERT_EQ(back.image.size(), picture.size());
    EXPECT_EQ(LargestChannelDifference(back.image, picture), 0);
  }
}

TEST_F(ImageFilesTest, JpegAtHighestQualityStaysClose) {
  const QImage picture = GraphPicture();
  ASSERT_EQ(WriteImageFile(picture, Path("g.jpg"), ImageFormat::Jpeg), "");
  const QByteArray bytes = ReadAll(Path("g.jpg"));
  ASSERT_GT(bytes.size(), 2);
  // A JPEG file starts with the bytes FF D8.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
  const DecodedImage back = ReadImageFile(Path("g.jpg"), ImageFormat::Jpeg);
  ASSERT_TRUE(back.Ok()) << back.error.toStdString();
  ASSERT_EQ(back.image.size(), picture.size());
  // 24 is the largest channel error allowed at the highest quality; quality 50 must then differ by
  // more than this file does.
  EXPECT_LE(LargestChannelDifference(back.image, picture), 24);
  // A lower quality visibly loses more: the quality really is the highest.
  const DecodedImage low = DecodeJpeg(EncodeJpeg(picture, 50).bytes);
  ASSERT_TRUE(low.Ok());
  EXPECT_GT(LargestChannelDifference(low.image, picture),
            LargestChannelDifference(back.image, picture));
}

TEST_F(ImageFilesTest, TransparentPngPartsOpenOnWhite) {
  QImage picture(8, 4, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  picture.setPixel(1, 1, qRgba(255, 0, 0, 255));
  const EncodedImage encoded = EncodeImage(picture, ImageFormat::Png);
  ASSERT_TRUE(encoded.Ok());
  // Our encoder writes RGB; Qt's writes the alpha channel, which the decoder must handle.
  QByteArray withAlpha;
  {
    QBuffer buffer(&withAlpha);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
  }
  const DecodedImage back = DecodePng(withAlpha);
  ASSERT_TRUE(back.Ok()) << back.error.toStdString();
  // The fully transparent pixels come back white and the opaque red one stays red.
  EXPECT_EQ(back.image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(back.image.pixel(1, 1), qRgb(255, 0, 0));
}

TEST_F(ImageFilesTest, ASaveReplacesTheOldFileAndLeavesNoTemporaryFileBehind) {
  WriteAll(Path("g.png"), "old");
  ASSERT_EQ(WriteImageFile(GraphPicture(), Path("g.png"), ImageFormat::Png), "");
  EXPECT_TRUE(DecodePng(ReadAll(Path("g.png"))).Ok());
  // Only g.png is listed, so nothing written on the way is left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"g.png"});
}

TEST_F(ImageFilesTest, AFailedSaveReportsAndLeavesTheOldFileAsItWas) {
  WriteAll(Path("g.bmp"), "old");
  // A null image fails to encode and the old bytes stay untouched.
  EXPECT_NE(WriteImageFile(QImage(), Path("g.bmp"), ImageFormat::Bmp), "");
  EXPECT_EQ(ReadAll(Path("g.bmp")), "old");
  // The missing folder makes the save fail without creating any file in the test folder.
  EXPECT_NE(WriteImageFile(GraphPicture(), Path("no/such/folder/g.png"), ImageFormat::Png), "");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"g.bmp"});
}

TEST_F(ImageFilesTest, AMissingFileOrAFolderDoesNotExist) {
  EXPECT_EQ(ReadImageFile(Path("none.png"), ImageFormat::Png).error, kFileDoesNotExist);
  EXPECT_EQ(ReadImageFile(dir.path(), ImageFormat::Bmp).error, kFileDoesNotExist);
}

// The bytes of a small valid file of each format.
QByteArray ValidFile(ImageFormat format) {
  return EncodeImage(GraphPicture(64, 40), format).bytes;
}

TEST_F(ImageFilesTest, DamagedAndCutShortFilesGiveAMessage) {
  for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Jpeg, ImageFormat::Png}) {
    const QByteArray valid = ValidFile(format);
    ASSERT_GT(valid.size(), 100);
    QByteArray scrambled = valid;
    // Overwrites every seventh byte from offset 30 with the low byte of i * 31, leaving the start
    // of the file intact.
    for (qsizetype i = 30; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(i * 31);
    // Five bad inputs per format: empty, plain text, the first half, the first 20 bytes, and, for
    // BMP, the first 10 bytes in place of the scrambled copy.
    const std::array<QByteArray, 5> bad = {QByteArray(), QByteArray("not a picture at all"),
                                           valid.left(valid.size() / 2), valid.left(20),
                                           format == ImageFormat::Bmp ? valid.left(10) : scrambled};
    for (const QByteArray& bytes : bad) {
      SCOPED_TRACE(static_cast<int>(format));
      SCOPED_TRACE(bytes.size());
      const DecodedImage decoded = DecodeImage(bytes, format);
      EXPECT_FALSE(decoded.Ok());
      EXPECT_FALSE(decoded.error.isEmpty());
    }
  }
}

// A file of another kind under a picture's name is named as such, not as a damaged one.
TEST_F(ImageFilesTest, AFileOfAnotherKindIsNotAPictureOfThatKind) {
  struct Case {
    ImageFormat format;
    QByteArray bytes;
    std::string error;
  };
  const std::string notPng =
      "The file is not a readable PNG picture: Not a PNG file: it does not start with the PNG "
      "signature";
  // The third PNG case holds the first seven bytes of the PNG signature followed by x, so only the
  // last signature byte differs. The JPEG case names its first two bytes, '1' and a space.
  const Case cases[] = {
      {ImageFormat::Png, "1 2\n3 4\n5 6\n7 8\n", notPng},
      {ImageFormat::Png, ValidFile(ImageFormat::Jpeg), notPng},
      {ImageFormat::Png, QByteArray("\x89PNG\r\n\x1A", 7) + "x", notPng},
      {ImageFormat::Jpeg, "1 2\n3 4\n",
       "The file is not a readable JPEG picture: Not a JPEG file: starts with 0x31 0x20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeImage(c.bytes, c.format).error.toStdString(), c.error)
        << c.bytes.left(8).toHex().data();
  }
}

// A damaged length may claim far more than the file holds; the file is refused before
// anything that large is set aside.
TEST_F(ImageFilesTest, APngChunkRunningPastTheEndOfTheFileIsRefused) {
  QByteArray bytes = ValidFile(ImageFormat::Png);
  const QByteArray text("\x25\x00\x00\x25tEXtComment\0short", 22);
  // Offset 33 is the 8-byte signature plus the header chunk's 4-byte length, 4-byte type, 13 data
  // bytes and 4-byte CRC.
  bytes.insert(33, text);  // right after the header chunk
  const DecodedImage decoded = DecodePng(bytes);
  EXPECT_FALSE(decoded.Ok());
  EXPECT_TRUE(decoded.error.contains("past the end")) << decoded.error.toStdString();
}

// CRC-32 as PNG chunks use it.
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in only then, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, quint32 value, int size) {
  for (int i = 0; i < size; ++i) {
    // Most significant byte first: value 0x0102 with size 2 writes 01 02.
    bytes[at + i] = static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
  }
}

void PutLittleEndian(QByteArray& bytes, qsizetype at, quint32 value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A valid small file whose header claims the given size.
QByteArray ClaimingSize(ImageFormat format, quint32 width, quint32 height) {
  QByteArray bytes = ValidFile(format);
  switch (format) {
    case ImageFormat::Png:
      // IHDR data starts at 16; its CRC covers the type and the data.
      PutBigEndian(bytes, 16, width, 4);
      PutBigEndian(bytes, 20, height, 4);
      // The CRC is recomputed over the 17 bytes from offset 12 (4 of type, 13 of data), so the
      // patched file fails only on its size, not on its checksum.
      PutBigEndian(bytes, 29, Crc32(bytes.mid(12, 17)), 4);
      break;
    case ImageFormat::Jpeg: {
      const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
      EXPECT_GT(frame, 0);
      // In this frame header, height and width follow the marker, the 2-byte length and the 1-byte
      // precision, each in 2 bytes; 20001 and 30000 both fit in 2 bytes.
      PutBigEndian(bytes, frame + 5, height, 2);
      PutBigEndian(bytes, frame + 7, width, 2);
      break;
    }
    case ImageFormat::Bmp:
      // Width and height are the little-endian fields at offsets 18 and 22 of the BMP headers.
      PutLittleEndian(bytes, 18, width);
      PutLittleEndian(bytes, 22, height);
      break;
  }
  return bytes;
}

TEST_F(ImageFilesTest, PicturesOverTheSizeLimitAreRefusedByTheirHeader) {
  struct Size {
    quint32 width, height;
  };
  // Too wide, too tall, within both sides but over the pixel count, and beyond what
  // Qt's own bitmap reader accepts.
  const Size kTooLarge[] = {{20001, 10}, {10, 20001}, {15000, 15000}, {30000, 30000}};
  for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Jpeg, ImageFormat::Png}) {
    for (const Size size : kTooLarge) {
      SCOPED_TRACE(static_cast<int>(format));
      SCOPED_TRACE(size.width);
      const DecodedImage decoded =
          DecodeImage(ClaimingSize(format, size.width, size.height), format);
      EXPECT_EQ(decoded.error, ImageTooLargeMessage(size.width, size.height));
    }
  }
}

TEST(ImageLimits, SidesAndPixelCount) {
  // 20000 by 10000 is allowed but 20000 by 10001 is not, although both sides are within 20000, so
  // the pixel count is capped as well; 15000 by 15000 exceeds that cap. A zero side is refused.
  EXPECT_TRUE(ImageSizeAllowed(20000, 10000));
  EXPECT_FALSE(ImageSizeAllowed(20000, 10001));
  EXPECT_FALSE(ImageSizeAllowed(20001, 1));
  EXPECT_FALSE(ImageSizeAllowed(0, 5));
  EXPECT_TRUE(ImageSizeAllowed(1, 1));
}

}  // namespace
}  // namespace grafyx
