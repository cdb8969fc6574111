/*
 * Reads PDF files through poppler's command-line tools, pdfinfo and pdftotext, run as child
 * processes.
 */
#include "support/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace grafyx {

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A tool that cannot start, runs past 30 seconds or exits nonzero yields an empty string, which
  // PdfPageCount then reports as -1.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

int PdfPageCount(const QString& path) {
  const QString info = Run(QStringLiteral("pdfinfo"), {path});
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& path) {
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

}  // namespace grafyx
