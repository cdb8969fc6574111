#include "output/jpeg_codec.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs size_t and FILE declared before it, and jerror.h comes after it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "output/image_limits.h"

namespace grafyx {

namespace {

// A progressive file may hold any number of scans, each one a pass over the whole
// picture; a few hundred already make a picture that never finishes decoding.
constexpr int kMaxScans = 500;

// libjpeg reports through this record: an error jumps back to the stage that was
// running, with the library's text kept for the message.
struct ErrorManager {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the record
  std::jmp_buf exit;
  char message[JMSG_LENGTH_MAX];
  bool endedEarly;
};

ErrorManager& ErrorsOf(j_common_ptr info) {
  return *reinterpret_cast<ErrorManager*>(info->err);
}

[[noreturn]] void JumpOut(j_common_ptr info) {
  ErrorManager& errors = ErrorsOf(info);
  (*info->err->format_message)(info, errors.message);
  std::longjmp(errors.exit, 1);
}

// Warnings print nothing; a file that ends before its last scan is noted, since libjpeg
// would otherwise fill the missing rows with grey and call it a picture.
void NoteWarning(j_common_ptr info, int level) {
  if (level >= 0) return;
  ErrorManager& errors = ErrorsOf(info);
  if (info->err->msg_code == JWRN_JPEG_EOF) errors.endedEarly = true;
  ++info->err->num_warnings;
}

void LimitScans(j_common_ptr info) {
  if (!info->is_decompressor) return;
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    std::strncpy(ErrorsOf(info).message, "too many scans in a progressive JPEG file",
                 JMSG_LENGTH_MAX - 1);
    std::longjmp(ErrorsOf(info).exit, 2);
  }
}

void InitErrors(ErrorManager& errors) {
  std::memset(&errors, 0, sizeof errors);
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOut;
  errors.manager.emit_message = NoteWarning;
}

// The stages below each catch libjpeg's jump themselves and hold no object with a
// destructor, so a jump out of the library skips nothing that needs cleaning up.

bool CreateDecompressor(jpeg_decompress_struct& info, ErrorManager& errors) {
  if (setjmp(errors.exit)) return false;
  info.err = &errors.manager;
  jpeg_create_decompress(&info);
  return true;
}

bool ReadHeader(jpeg_decompress_struct& info, ErrorManager& errors, const unsigned char* data,
                unsigned long size) {
  if (setjmp(errors.exit)) return false;
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&info);
  return true;
}

bool ReadRows(jpeg_decompress_struct& info, ErrorManager& errors, unsigned char* pixels,
              long long stride, unsigned rows) {
  if (setjmp(errors.exit)) return false;
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || info.output_height != rows) {
    std::strncpy(errors.message, "unexpected output layout", JMSG_LENGTH_MAX - 1);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<long long>(info.output_scanline) * stride;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) errors.endedEarly = true;
    // The rest of a cut-short file would be grey filler: stop at once.
    if (errors.endedEarly) return true;
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool CreateCompressor(jpeg_compress_struct& info, ErrorManager& errors) {
  if (setjmp(errors.exit)) return false;
  info.err = &errors.manager;
  jpeg_create_compress(&info);
  return true;
}

bool WriteRows(jpeg_compress_struct& info, ErrorManager& errors, const unsigned char* pixels,
               long long stride, int width, int height, int quality, unsigned char** out,
               unsigned long* size) {
  if (setjmp(errors.exit)) return false;
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Full colour resolution: thin coloured curves keep their colour.
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  info.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, though it only reads the rows it is given.
    JSAMPROW row =
        const_cast<unsigned char*>(pixels) + static_cast<long long>(info.next_scanline) * stride;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

QString LibraryText(const ErrorManager& errors) {
  return QString::fromLocal8Bit(errors.message);
}

class Decompressor {
 public:
  Decompressor() {
    std::memset(&info, 0, sizeof info);
    InitErrors(errors);
    progress.progress_monitor = LimitScans;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress{};
};

class Compressor {
 public:
  Compressor() {
    std::memset(&info, 0, sizeof info);
    InitErrors(errors);
  }
  ~Compressor() {
    jpeg_destroy_compress(&info);
    std::free(out);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  jpeg_compress_struct info;
  ErrorManager errors;
  unsigned char* out = nullptr;  // the encoded file, allocated by libjpeg with malloc
  unsigned long size = 0;
};

}  // namespace

EncodedImage EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) return {{}, QStringLiteral("There is no picture to save.")};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) return {{}, QStringLiteral("Not enough memory to save the picture.")};
  Compressor jpeg;
  if (!CreateCompressor(jpeg.info, jpeg.errors) ||
      !WriteRows(jpeg.info, jpeg.errors, rgb.constBits(), rgb.bytesPerLine(), rgb.width(),
                 rgb.height(), quality, &jpeg.out, &jpeg.size)) {
    return {{},
            QStringLiteral("The JPEG file could not be made: %1").arg(LibraryText(jpeg.errors))};
  }
  return {QByteArray(reinterpret_cast<const char*>(jpeg.out), static_cast<qsizetype>(jpeg.size)),
          {}};
}

DecodedImage DecodeJpeg(const QByteArray& bytes) {
  const QString damaged = QStringLiteral("The file is not a readable JPEG picture: %1");
  Decompressor jpeg;
  if (!CreateDecompressor(jpeg.info, jpeg.errors)) {
    return {{}, damaged.arg(LibraryText(jpeg.errors))};
  }
  jpeg.info.progress = &jpeg.progress;
  if (!ReadHeader(jpeg.info, jpeg.errors, reinterpret_cast<const unsigned char*>(bytes.constData()),
                  static_cast<unsigned long>(bytes.size()))) {
    return {{}, damaged.arg(LibraryText(jpeg.errors))};
  }
  const long long width = jpeg.info.output_width;
  const long long height = jpeg.info.output_height;
  if (!ImageSizeAllowed(width, height)) return {{}, ImageTooLargeMessage(width, height)};

  QImage rgb(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
  if (rgb.isNull()) return {{}, QStringLiteral("Not enough memory to open the picture.")};
  if (!ReadRows(jpeg.info, jpeg.errors, rgb.bits(), rgb.bytesPerLine(),
                static_cast<unsigned>(height))) {
    return {{}, damaged.arg(LibraryText(jpeg.errors))};
  }
  if (jpeg.errors.endedEarly) {
    return {{}, damaged.arg(QStringLiteral("the file ends before the picture does"))};
  }
  return OpaqueBitmap(rgb);
}

}  // namespace grafyx
