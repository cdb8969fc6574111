#include "output/png_codec.h"

#include <png.h>

#include <cstring>
#include <new>
#include <vector>

#include "output/image_limits.h"

namespace grafyx {

namespace {

// No honest text or profile chunk comes near this size.
constexpr png_alloc_size_t kMaxChunkBytes = 8'000'000;

// Whether the file begins with the PNG signature, as far as it goes: any other file
// would be taken for one whose chunks are damaged. A file cut short within the
// signature is left to the reader, which says it ends early.
bool StartsAsPng(const QByteArray& bytes) {
  const QByteArray signature("\x89PNG\r\n\x1A\n", 8);
  return signature.startsWith(bytes.left(signature.size()));
}

// A damaged chunk length may claim up to 2 GB; libpng would set that much memory aside
// and clear it before finding the file too short. Every chunk up to the end chunk must
// lie within the file.
bool ChunksFitInFile(const QByteArray& bytes) {
  long long at = 8;  // after the signature
  const long long size = bytes.size();
  while (at + 8 <= size) {
    long long length = 0;
    for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
    if (at + 12 + length > size) return false;
    if (bytes.mid(at + 4, 4) == "IEND") return true;
    at += 12 + length;
  }
  return true;
}

// Where libpng's error text is kept; libpng then jumps back to the running stage.
struct ErrorText {
  char text[200];
};

[[noreturn]] void KeepErrorAndJump(png_structp png, png_const_charp message) {
  auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
  std::strncpy(error->text, message != nullptr ? message : "unknown error", sizeof error->text - 1);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The file's bytes, read from memory; reading past their end is the error of a
// cut-short file.
struct MemorySource {
  const unsigned char* data;
  std::size_t size;
  std::size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
  if (length > source->size - source->position) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->position, length);
  source->position += length;
}

struct MemorySink {
  QByteArray* bytes;
  bool failed;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<MemorySink*>(png_get_io_ptr(png));
  if (sink->failed) return;
  try {
    sink->bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
  } catch (const std::bad_alloc&) {
    sink->failed = true;  // reported once libpng has returned
  }
}

void FlushNothing(png_structp) {}

// The stages below each catch libpng's jump themselves and hold no object with a
// destructor, so a jump out of the library skips nothing that needs cleaning up.

bool ReadInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

// Any colour type and depth becomes 8-bit RGBA.
bool SetRgbaOutput(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != 4 * static_cast<png_size_t>(png_get_image_width(png, info))) {
    png_error(png, "unexpected row layout");
  }
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

bool WriteRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height,
               png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

class PngReader {
 public:
  PngReader() {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, KeepErrorAndJump, IgnoreWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  png_structp png = nullptr;
  png_infop info = nullptr;
  ErrorText error{};
};

class PngWriter {
 public:
  PngWriter() {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, KeepErrorAndJump, IgnoreWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  png_structp png = nullptr;
  png_infop info = nullptr;
  ErrorText error{};
};

std::vector<png_bytep> RowPointers(QImage& image) {
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) rows[static_cast<std::size_t>(y)] = image.scanLine(y);
  return rows;
}

}  // namespace

EncodedImage EncodePng(const QImage& image) {
  if (image.isNull()) return {{}, QStringLiteral("There is no picture to save.")};
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) return {{}, QStringLiteral("Not enough memory to save the picture.")};
  PngWriter writer;
  if (writer.png == nullptr || writer.info == nullptr) {
    return {{}, QStringLiteral("Not enough memory to save the picture.")};
  }
  QByteArray bytes;
  MemorySink sink{&bytes, false};
  png_set_write_fn(writer.png, &sink, WriteToMemory, FlushNothing);
  std::vector<png_bytep> rows = RowPointers(rgb);
  if (!WriteRows(writer.png, writer.info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), rows.data())) {
    return {{},
            QStringLiteral("The PNG file could not be made: %1")
                .arg(QString::fromLocal8Bit(writer.error.text))};
  }
  if (sink.failed) return {{}, QStringLiteral("Not enough memory to save the picture.")};
  return {bytes, {}};
}

DecodedImage DecodePng(const QByteArray& bytes) {
  const QString damaged = QStringLiteral("The file is not a readable PNG picture: %1");
  if (!StartsAsPng(bytes)) {
    return {
        {},
        damaged.arg(QStringLiteral("Not a PNG file: it does not start with the PNG signature"))};
  }
  if (!ChunksFitInFile(bytes)) {
    return {{}, damaged.arg(QStringLiteral("a chunk runs past the end of the file"))};
  }
  PngReader reader;
  if (reader.png == nullptr || reader.info == nullptr) {
    return {{}, QStringLiteral("Not enough memory to open the picture.")};
  }
  MemorySource source{reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()), 0};
  png_set_read_fn(reader.png, &source, ReadFromMemory);
  // The size limit below is ours, with our message; libpng's own would come first.
  png_set_user_limits(reader.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_chunk_malloc_max(reader.png, kMaxChunkBytes);
  if (!ReadInfo(reader.png, reader.info)) {
    return {{}, damaged.arg(QString::fromLocal8Bit(reader.error.text))};
  }
  const long long width = png_get_image_width(reader.png, reader.info);
  const long long height = png_get_image_height(reader.png, reader.info);
  if (!ImageSizeAllowed(width, height)) return {{}, ImageTooLargeMessage(width, height)};
  if (!SetRgbaOutput(reader.png, reader.info)) {
    return {{}, damaged.arg(QString::fromLocal8Bit(reader.error.text))};
  }
  QImage rgba(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888);
  if (rgba.isNull()) return {{}, QStringLiteral("Not enough memory to open the picture.")};
  std::vector<png_bytep> rows = RowPointers(rgba);
  if (!ReadRows(reader.png, rows.data())) {
    return {{}, damaged.arg(QString::fromLocal8Bit(reader.error.text))};
  }
  return OpaqueBitmap(rgba);
}

}  // namespace grafyx
