#pragma once

#include <QByteArray>
#include <QString>

namespace grafyx {

// Writes `bytes` through a temporary file beside `path` that replaces it only once
// complete. Returns an empty text, or `failed` (with %1 the path and %2 the reason) when
// the file was not written; the old file is then as it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& failed);

}  // namespace grafyx
