#pragma once

#include <QString>

namespace grafyx {

// The number of pages of a PDF file, read by pdfinfo; -1 when it cannot tell.
int PdfPageCount(const QString& path);
// The text of a PDF file laid out as on its pages, pages separated by form feeds, read
// by pdftotext; empty when it cannot be read.
QString PdfText(const QString& path);

}  // namespace grafyx
