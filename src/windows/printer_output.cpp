#include "windows/printer_output.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace grafyx {

namespace {

// Halves go to the even neighbour, as every pixel coordinate of the program does.
int Nearest(double value) {
  return static_cast<int>(std::nearbyint(value));
}

const QString kPrinterNotStarted = QStringLiteral("The printer could not start the job.");

// Begins a job on the printer in the listings' font: 10 points, black, other properties
// the printer's own.
bool BeginListingJob(QPainter& painter, QPrinter& printer) {
  if (!painter.begin(&printer)) return false;
  QFont font = painter.font();
  font.setPointSize(kListingFontSize);
  painter.setFont(font);
  painter.setPen(Qt::black);
  return true;
}

}  // namespace

QString PrintListingPages(QPrinter& printer, const ListingHeading& heading,
                          const QStringList& rows) {
  QPainter painter;
  if (!BeginListingJob(painter, printer)) return kPrinterNotStarted;
  const QFontMetrics metrics = painter.fontMetrics();
  // The line step is the height of a line of text, as the text height of "M" is.
  const int lineStep = metrics.height();
  const std::vector<PrintedPage> pages =
      LayOutListing(heading.header, heading.dashLine, rows, lineStep, printer.height());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0 && !printer.newPage()) return QStringLiteral("The printer could not start a page.");
    for (const PrintedLine& line : pages[p]) {
      painter.drawText(kListingMargin, line.y + metrics.ascent(), line.text);
    }
  }
  return {};
}

QRect GraphPrintRect(int pageWidth, const QSize& picture) {
  const double ratio = static_cast<double>(picture.height()) / picture.width();
  const int right = Nearest(pageWidth * 0.8);
  const int bottom = Nearest(right * ratio);
  return QRect(QPoint(30, 30), QPoint(right - 1, bottom - 1));
}

QString PrintGraphPicture(QPrinter& printer, const QImage& picture) {
  if (picture.isNull() || picture.width() == 0)
    return QStringLiteral("There is no graph to print.");
  QPainter painter;
  if (!painter.begin(&printer)) return kPrinterNotStarted;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(GraphPrintRect(printer.width(), picture.size()), picture);
  return {};
}

QString PrintDataTable(QPrinter& printer, const std::vector<QStringList>& rows, int columnPitch) {
  QPainter painter;
  if (!BeginListingJob(painter, printer)) return kPrinterNotStarted;
  const QFontMetrics metrics = painter.fontMetrics();
  const double scale = printer.resolution() / 96.0;
  auto printerPixels = [scale](int screenPixels) {
    return static_cast<int>(std::lround(screenPixels * scale));
  };
  const int top = printerPixels(10);
  const int lineStep = metrics.height();
  // The grid's pitch, widened where a cell's text would run into the next column.
  int pitch = printerPixels(columnPitch);
  for (const QStringList& row : rows) {
    for (int c = 1; c < row.size(); ++c) {
      pitch = std::max(pitch, metrics.horizontalAdvance(row[c] + QStringLiteral("  ")));
    }
  }
  int y = top;
  for (const QStringList& row : rows) {
    // Each row goes one line further down, its cells' tops on that line.
    if (y + 2 * lineStep > printer.height() && y > top) {
      if (!printer.newPage()) return QStringLiteral("The printer could not start a page.");
      y = top;
    }
    y += lineStep;
    for (int c = 0; c < row.size(); ++c) {
      const int x = c == 0 ? printerPixels(10) : c * pitch + printerPixels(10 - 40);
      painter.drawText(x, y + metrics.ascent(), row[c]);
    }
  }
  return {};
}

}  // namespace grafyx
