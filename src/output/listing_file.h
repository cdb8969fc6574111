#pragma once

#include <QString>
#include <QStringList>

namespace grafyx {

// Writes the lines as plain text, each ended by CR LF, through a temporary file beside
// the target that replaces it only once complete. Returns an empty text, or the reason
// the file was not written (the old file is then as it was).
QString WriteListingFile(const QString& path, const QStringList& lines);

}  // namespace grafyx
