/*
 * Maps a file name's extension to an image format for the save and open commands, comparing
 * exactly, letter case included. Save Full Graph accepts only the lower-case .bmp and .png and
 * adds .bmp to a name without an extension. The inside-rectangle save and Open also accept .BMP
 * and .PNG. All three accept the four JPEG spellings.
 */
#include "output/image_format.h"

#include <QFileInfo>
#include <QStringList>

namespace grafyx {

namespace {

const QStringList kJpegExtensions = {".jpg", ".JPG", ".jpeg", ".JPEG"};

}  // namespace

QString FileExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf('.');
  // A name ending in a dot yields ".", which no list accepts.
  return dot < 0 ? QString() : name.mid(dot);
}

std::optional<ImageTarget> FullGraphTarget(const QString& path) {
  const QString extension = FileExtension(path);
  if (extension.isEmpty()) return ImageTarget{path + QStringLiteral(".bmp"), ImageFormat::Bmp};
  if (extension == ".bmp") return ImageTarget{path, ImageFormat::Bmp};
  if (kJpegExtensions.contains(extension)) return ImageTarget{path, ImageFormat::Jpeg};
  if (extension == ".png") return ImageTarget{path, ImageFormat::Png};
  return std::nullopt;
}

std::optional<ImageTarget> InsideRectangleTarget(const QString& path) {
  const std::optional<ImageFormat> format = OpenFormat(path);
  if (!format) return std::nullopt;
  return ImageTarget{path, *format};
}

std::optional<ImageFormat> OpenFormat(const QString& path) {
  const QString extension = FileExtension(path);
  if (extension == ".bmp" || extension == ".BMP") return ImageFormat::Bmp;
  if (kJpegExtensions.contains(extension)) return ImageFormat::Jpeg;
  if (extension == ".png" || extension == ".PNG") return ImageFormat::Png;
  return std::nullopt;
}

}  // namespace grafyx
