#include "output/listing_file.h"

#include <QSaveFile>

namespace grafyx {

QString WriteListingFile(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += line.toUtf8();
    bytes += "\r\n";
  }
  QSaveFile file(path);
  const QString failed = QStringLiteral("The file %1 could not be written: %2");
  if (!file.open(QIODevice::WriteOnly)) return failed.arg(path, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return failed.arg(path, file.errorString());
  }
  if (!file.commit()) return failed.arg(path, file.errorString());
  return {};
}

}  // namespace grafyx
