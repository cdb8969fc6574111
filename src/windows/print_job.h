#pragma once

#include <QString>

class QPrinter;

namespace grafyx {

// What a print job prints; the job is named after it.
enum class PrintJob { Graph, FunctionValues, NewtonIterations, Series, DataTable };

// The job's name: the printer queue shows it, a printer that makes PDF files names the
// file after it, and the print dialog offers "<name>.pdf" when printing to a file.
QString PrintJobName(PrintJob job);

// Names the next job on `printer`, which every job shares. A file the print dialog named
// after the job before (or "print.pdf" for a job without a name) is named after this job
// instead, in the same folder, so that printing a listing after the graph does not write
// over the graph's file; a file name of the user's own stays.
void NamePrintJob(QPrinter& printer, PrintJob job);

}  // namespace grafyx
