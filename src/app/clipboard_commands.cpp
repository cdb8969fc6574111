#include "app/clipboard_commands.h"

#include <QImage>

#include "app/command_connection.h"
#include "app/image_commands.h"
#include "output/coded_image.h"
#include "output/image_limits.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"

namespace grafyx {

void ClipboardCommands::Connect(const CommandConnection& connection) {
  connection.Graph(screen_, GraphCommand::CopyGraph, [this] { OnCopyGraph(); });
  connection.Graph(screen_, GraphCommand::PasteGraph, [this] { OnPasteGraph(); });
}

// Only the picture inside the graph rectangle goes: no title and no labels.
void ClipboardCommands::OnCopyGraph() {
  screen_.CaptureGraph();
  ui_.PutClipboardImage(screen_.GraphImage().Image());
}

void ClipboardCommands::OnPasteGraph() {
  const std::optional<QImage> pasted = ui_.ClipboardImage();
  if (!pasted || pasted->isNull()) {
    ui_.ShowMessage(QString::fromUtf8(kNotABitmap));
    return;
  }
  // Another program may have put any size there; the limit of opened files holds.
  if (!ImageSizeAllowed(pasted->width(), pasted->height())) {
    ui_.ShowError(ImageTooLargeMessage(pasted->width(), pasted->height()));
    return;
  }
  const DecodedImage bitmap = OpaqueBitmap(*pasted);
  if (!bitmap.Ok()) {
    ui_.ShowError(bitmap.error);
    return;
  }
  StretchOntoGraph(screen_, bitmap.image);
}

}  // namespace grafyx
