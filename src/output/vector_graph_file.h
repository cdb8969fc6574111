#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/canvas.h"
#include "platform/recorded_image_canvas.h"

namespace grafyx {

// Graph files whose lines stay lines: drawings that scale without steps.
enum class VectorFormat { Svg, Pdf };

// ".svg" and ".SVG" are SVG, ".pdf" and ".PDF" are PDF, compared exactly.
std::optional<VectorFormat> VectorFormatOf(const QString& path);

// What a save reports: an empty error when the file was written; a notice, when not
// empty, is a line for the user (the graph went into the file as a picture).
struct VectorSave {
  QString error;
  QString notice;
};

inline const QString kDrawingsNotKept = QStringLiteral(
    "The drawing was too long to keep as lines, so the graph is saved as a picture inside "
    "the file.");

// Writes one page of width x height units, one unit to a pixel (an SVG pixel, a PDF
// point), on which `draw` paints over a white ground. The file is written beside the target and
// replaces it only once complete. Returns an empty text, or why nothing was written.
QString WriteVectorFile(const QString& path, VectorFormat format, int width, int height,
                        const std::function<void(Canvas&)>& draw);

// The graph image alone, at its own size.
VectorSave SaveGraphImageAsVector(VectorFormat format, const QString& path,
                                  const RecordedImageCanvas& image);

// The full graph: `drawSurface` paints the window's own layer and its captions on the
// page, and the graph image goes at its place on top.
VectorSave SaveFullGraphAsVector(VectorFormat format, const QString& path, int width, int height,
                                 const std::function<void(Canvas&)>& drawSurface,
                                 const RecordedImageCanvas& image, Point imageAt);

}  // namespace grafyx
