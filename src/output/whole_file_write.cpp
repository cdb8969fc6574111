/*
 * Writes a byte array through QSaveFile, cancelling on a short write so the target stays
 * unchanged.
 */
#include "output/whole_file_write.h"

#include <QSaveFile>

namespace grafyx {

QString WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& failed) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed.arg(path, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return failed.arg(path, file.errorString());
  }
  if (!file.commit()) return failed.arg(path, file.errorString());
  return {};
}

}  // namespace grafyx
