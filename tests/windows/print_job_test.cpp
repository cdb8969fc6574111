#include "windows/print_job.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace grafyx {
namespace {

// The print dialog offers a file named after the job ("print.pdf" for a job without a
// name) and the printer keeps the file chosen for the next job. That file follows the
// next job's name, so printing a listing after the graph writes a file of its own; a
// name the user chose, or a printer that is not writing a file, is left alone.
TEST(NamePrintJob, AFileNamedAfterTheJobBeforeFollowsTheNewJob) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QStringLiteral("/home/class/print.pdf"));
  NamePrintJob(printer, PrintJob::Graph);
  EXPECT_EQ(printer.docName().toStdString(), "Graph");
  EXPECT_EQ(printer.outputFileName().toStdString(), "/home/class/Graph.pdf");

  NamePrintJob(printer, PrintJob::FunctionValues);
  EXPECT_EQ(printer.docName().toStdString(), "Function Values");
  EXPECT_EQ(printer.outputFileName().toStdString(), "/home/class/Function Values.pdf");

  printer.setOutputFileName(QStringLiteral("/home/class/week 3.pdf"));
  NamePrintJob(printer, PrintJob::Series);
  EXPECT_EQ(printer.docName().toStdString(), "Sum of a Series");
  EXPECT_EQ(printer.outputFileName().toStdString(), "/home/class/week 3.pdf");
}

TEST(NamePrintJob, EveryJobHasAName) {
  const PrintJob jobs[] = {PrintJob::Graph, PrintJob::FunctionValues, PrintJob::NewtonIterations,
                           PrintJob::Series, PrintJob::DataTable};
  for (const PrintJob job : jobs) {
    QPrinter printer;
    NamePrintJob(printer, job);
    EXPECT_EQ(printer.docName(), PrintJobName(job));
    EXPECT_FALSE(printer.docName().isEmpty());
    EXPECT_TRUE(printer.outputFileName().isEmpty()) << "a printer, not a file, stays one";
  }
}

}  // namespace
}  // namespace grafyx
