#include "app/vector_graph_save.h"

#include "app/program.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"

namespace grafyx {

VectorSave SaveGraphAsVector(Program& program, GraphPart part, VectorFormat format,
                             const QString& path) {
  GraphWindow& window = *program.graphWindow;
  const RecordedImageCanvas& image = window.GraphImage();
  if (part == GraphPart::InsideRectangle) return SaveGraphImageAsVector(format, path, image);
  const Rect& full = program.state.fullRect;
  return SaveFullGraphAsVector(
      format, path, full.Width(), full.Height(),
      [&](Canvas& page) { window.DrawSurfaceAndCaptions(page); }, image, window.GraphImageOrigin());
}

void SaveGraphAsVectorAndReport(Program& program, GraphPart part, VectorFormat format,
                                const QString& path) {
  const VectorSave saved = SaveGraphAsVector(program, part, format, path);
  if (!saved.error.isEmpty()) {
    program.ui.ShowError(saved.error);
  } else if (!saved.notice.isEmpty()) {
    program.ui.ShowMessage(saved.notice);
  }
}

}  // namespace grafyx
