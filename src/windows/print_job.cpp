#include "windows/print_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QtGlobal>

namespace grafyx {

namespace {

const char* JobCaption(PrintJob job) {
  switch (job) {
    case PrintJob::Graph: return QT_TRANSLATE_NOOP("grafyx", "Graph");
    case PrintJob::FunctionValues: return QT_TRANSLATE_NOOP("grafyx", "Function Values");
    case PrintJob::NewtonIterations:
      return QT_TRANSLATE_NOOP("grafyx", "Newton-Raphson Iterations");
    case PrintJob::Series: return QT_TRANSLATE_NOOP("grafyx", "Sum of a Series");
    case PrintJob::DataTable: return QT_TRANSLATE_NOOP("grafyx", "Data Table");
  }
  return "";
}

// The name the print dialog gives a file for a job of this name: the name without an
// ending, or "print" when the job has none.
QString ProposedBaseName(const QString& jobName) {
  if (jobName.isEmpty()) return QStringLiteral("print");
  return QFileInfo(jobName).suffix().isEmpty() ? jobName : QFileInfo(jobName).completeBaseName();
}

}  // namespace

QString PrintJobName(PrintJob job) {
  return QCoreApplication::translate("grafyx", JobCaption(job));
}

void NamePrintJob(QPrinter& printer, PrintJob job) {
  const QString before = printer.docName();
  const QString name = PrintJobName(job);
  printer.setDocName(name);
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
  const QFileInfo file(printer.outputFileName());
  if (file.completeBaseName() != ProposedBaseName(before)) return;
  printer.setOutputFileName(file.dir().filePath(ProposedBaseName(name) + QStringLiteral(".pdf")));
}

}  // namespace grafyx
