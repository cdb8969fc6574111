#include "app/clipboard_commands.h"

#include <QImage>

#include "app/command_connection.h"
#include "app/image_commands.h"
#include "app/program.h"
#include "output/coded_image.h"
#include "output/image_limits.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"

namespace grafyx {

void ConnectClipboardCommands(Program& program) {
  ConnectGraphHandler(program, GraphCommand::CopyGraph, OnCopyGraph);
  ConnectGraphHandler(program, GraphCommand::PasteGraph, OnPasteGraph);
}

// Only the picture inside the graph rectangle goes: no title and no labels.
void OnCopyGraph(Program& program) {
  GraphWindow& window = *program.graphWindow;
  window.CaptureGraph();
  program.ui.PutClipboardImage(window.GraphImage().Image());
}

void OnPasteGraph(Program& program) {
  const std::optional<QImage> pasted = program.ui.ClipboardImage();
  if (!pasted || pasted->isNull()) {
    program.ui.ShowMessage(QString::fromUtf8(kNotABitmap));
    return;
  }
  // Another program may have put any size there; the limit of opened files holds.
  if (!ImageSizeAllowed(pasted->width(), pasted->height())) {
    program.ui.ShowError(ImageTooLargeMessage(pasted->width(), pasted->height()));
    return;
  }
  const DecodedImage bitmap = OpaqueBitmap(*pasted);
  if (!bitmap.Ok()) {
    program.ui.ShowError(bitmap.error);
    return;
  }
  StretchOntoGraph(program, bitmap.image);
}

}  // namespace grafyx
