#pragma once

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

namespace grafyx {

// How far two pictures of one size are apart: the share of pixels whose colour differs
// by more than `tolerance` in some channel. Edges that a scalable renderer smooths
// differ a little; a missing or moved line, shape or text differs a lot.
inline double DifferingShare(const QImage& a, const QImage& b, int tolerance = 96) {
  if (a.size() != b.size() || a.isNull()) return 1.0;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      if (d > tolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// An SVG file drawn at the given size on white.
inline QImage RenderSvg(const QString& path, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(0, 0, width, height));
  return picture;
}

inline bool HavePdftoppm() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The first page of a PDF file as poppler draws it at `dotsPerInch`.
inline QImage RenderPdf(const QString& path, int dotsPerInch) {
  const QString prefix = path + QStringLiteral(".page");
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), path, prefix});
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace grafyx
