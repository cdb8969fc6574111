/*
 * Writes graphs as one-page SVG or PDF files. WriteVectorFile opens a QSaveFile and lets the
 * matching device paint a white ground and the caller's drawing through a PainterCanvas. It
 * commits the file only when the device left it non-empty and error-free. The two Save functions
 * feed it the recorded graph image at its place, and return a notice when that image went in as a
 * picture rather than as drawings.
 */
#include "output/vector_graph_file.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "platform/offset_canvas.h"
#include "platform/painter_canvas.h"

namespace grafyx {

namespace {

// An SVG pixel is 1/96 inch; a PDF unit of one point stands for a pixel, so that the page
// is exactly the picture's size.
constexpr int kSvgDotsPerInch = 96;
constexpr int kPdfDotsPerInch = 72;

// Only the file name is searched, so a dot in a folder name is ignored; "a.tar.PDF" gives ".PDF",
// and a name with no dot gives an empty text.
QString Extension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot);
}

// Paints the page in one painter: the devices write their whole file when it ends.
void PaintPage(QPaintDevice& device, int width, int height,
               const std::function<void(Canvas&)>& draw) {
  PainterCanvas page(device);
  page.SetScalable(true);
  // The pass is declared after the canvas, so its EndPass runs before the canvas goes away at the
  // end of this function.
  DrawingPass pass(page);
  page.brush = Brush{0xFFFFFF, BrushStyle::Solid};
  page.FillRect({0, 0, width, height});
  draw(page);
}

void WriteSvg(QIODevice& file, int width, int height, const std::function<void(Canvas&)>& draw) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  // Size and view box are equal, so one drawing unit is one SVG pixel.
  svg.setSize(QSize(width, height));
  svg.setViewBox(QRect(0, 0, width, height));
  svg.setResolution(kSvgDotsPerInch);
  svg.setTitle(QStringLiteral("Grafyx graph"));
  PaintPage(svg, width, height, draw);
}

void WritePdf(QIODevice& file, int width, int height, const std::function<void(Canvas&)>& draw) {
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Grafyx"));
  pdf.setTitle(QStringLiteral("Grafyx graph"));
  pdf.setResolution(kPdfDotsPerInch);
  // ExactMatch keeps the page at the picture's size in points rather than a nearby standard size,
  // and the zero margins put the drawing's origin at the page corner.
  pdf.setPageLayout(QPageLayout(
      QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  PaintPage(pdf, width, height, draw);
}

void DrawPicture(Canvas& page, const RecordedImageCanvas& picture, Point at) {
  // The picture is drawn through a canvas placed at `at` with the picture's own size.
  OffsetCanvas placed(page, at, picture.Width(), picture.Height());
  picture.DrawOn(placed);
}

QString NoticeFor(const RecordedImageCanvas& image) {
  // A notice is given only when the image could not be kept as drawings.
  return image.KeptAsDrawings() ? QString() : kDrawingsNotKept;
}

}  // namespace

std::optional<VectorFormat> VectorFormatOf(const QString& path) {
  const QString extension = Extension(path);
  if (extension == ".svg" || extension == ".SVG") return VectorFormat::Svg;
  if (extension == ".pdf" || extension == ".PDF") return VectorFormat::Pdf;
  return std::nullopt;
}

QString WriteVectorFile(const QString& path, VectorFormat format, int width, int height,
                        const std::function<void(Canvas&)>& draw) {
  // A zero or negative size is refused before any file is opened, so the target is left untouched.
  if (width <= 0 || height <= 0) return QStringLiteral("There is no graph to save.");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
  }
  if (format == VectorFormat::Svg) {
    WriteSvg(file, width, height, draw);
  } else {
    WritePdf(file, width, height, draw);
  }
  // An empty file after painting counts as a failure. Cancelling drops the temporary file, so the
  // old target stays as it was.
  if (file.error() != QFileDevice::NoError || file.size() == 0) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return QStringLiteral("Cannot write %1: %2").arg(path, reason);
  }
  // Only the commit replaces the target file.
  if (!file.commit()) return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
  return {};
}

VectorSave SaveGraphImageAsVector(VectorFormat format, const QString& path,
                                  const RecordedImageCanvas& image) {
  // An empty image is refused before any file is opened.
  if (image.Empty()) return {QStringLiteral("There is no graph to save."), {}};
  const QString error =
      WriteVectorFile(path, format, image.Width(), image.Height(), [&](Canvas& page) {
        DrawPicture(page, image, {0, 0});
      });
  // The notice is passed on only when the file was written.
  return {error, error.isEmpty() ? NoticeFor(image) : QString()};
}

VectorSave SaveFullGraphAsVector(VectorFormat format, const QString& path, int width, int height,
                                 const std::function<void(Canvas&)>& drawSurface,
                                 const RecordedImageCanvas& image, Point imageAt) {
  // The surface is painted first, so the graph image lies on top of it.
  const QString error = WriteVectorFile(path, format, width, height, [&](Canvas& page) {
    drawSurface(page);
    DrawPicture(page, image, imageAt);
  });
  return {error, error.isEmpty() ? NoticeFor(image) : QString()};
}

}  // namespace grafyx
