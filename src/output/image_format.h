#pragma once

#include <QString>
#include <optional>

namespace grafyx {

enum class ImageFormat { Bmp, Jpeg, Png };

// The part of the file name (not of its folder) from its last dot on; empty without one.
QString FileExtension(const QString& path);

// Where and how a save writes: the name may have gained an extension.
struct ImageTarget {
  QString path;
  ImageFormat format;
};

// Extensions are compared exactly, letter case included; each command has its own list.
// Save Full Graph: a name without extension is saved as a bitmap with ".bmp" appended.
std::optional<ImageTarget> FullGraphTarget(const QString& path);
std::optional<ImageTarget> InsideRectangleTarget(const QString& path);
std::optional<ImageFormat> OpenFormat(const QString& path);

// Messages of the image commands.
inline const QString kSaveRefused =
    QStringLiteral("Sorry, can only save to Bitmaps\rJPEGs or PNGs ");
inline const QString kOpenRefused =
    QStringLiteral("Sorry, only Bitmaps, JPEGs\ror PNGs can be opened");
inline const QString kFileDoesNotExist = QStringLiteral("File does not exist.");

}  // namespace grafyx
