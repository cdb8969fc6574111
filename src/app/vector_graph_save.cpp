/*
 * Saves either the graph image alone or the whole graph. The whole graph is a page drawn by the
 * window's surface-and-captions painter, with the image set at the window's image origin. The
 * outcome then becomes at most one message for the user.
 */
#include "app/vector_graph_save.h"

#include "platform/interaction.h"
#include "windows/graph_window.h"

namespace grafyx {

VectorSave SaveGraphAsVector(GraphWindow& window, const Rect& full, GraphPart part,
                             VectorFormat format, const QString& path) {
  const RecordedImageCanvas& image = window.GraphImage();
  if (part == GraphPart::InsideRectangle) return SaveGraphImageAsVector(format, path, image);
  return SaveFullGraphAsVector(
      format, path, full.Width(), full.Height(),
      [&](Canvas& page) { window.DrawSurfaceAndCaptions(page); }, image, window.GraphImageOrigin());
}

void SaveGraphAsVectorAndReport(Interaction& ui, GraphWindow& window, const Rect& fullRect,
                                GraphPart part, VectorFormat format, const QString& path) {
  const VectorSave saved = SaveGraphAsVector(window, fullRect, part, format, path);
  // An error takes precedence over a notice. With neither, the save passes silently.
  if (!saved.error.isEmpty()) {
    ui.ShowError(saved.error);
  } else if (!saved.notice.isEmpty()) {
    ui.ShowMessage(saved.notice);
  }
}

}  // namespace grafyx
