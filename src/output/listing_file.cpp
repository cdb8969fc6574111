/*
 * Encodes each line as UTF-8 ended by CR LF, the last one too, and writes the bytes through
 * WriteWholeFile.
 */
#include "output/listing_file.h"

#include "output/whole_file_write.h"

namespace grafyx {

QString WriteListingFile(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += line.toUtf8();
    bytes += "\r\n";
  }
  return WriteWholeFile(path, bytes, QStringLiteral("The file %1 could not be written: %2"));
}

}  // namespace grafyx
