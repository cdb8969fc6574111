#include "app/image_commands.h"

#include <QFileInfo>
#include <QImage>

#include "app/command_connection.h"
#include "app/hidden_graph_controls.h"
#include "app/vector_graph_save.h"
#include "output/image_files.h"
#include "output/image_format.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/graph_geometry.h"
#include "state/snapshots.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

// A name typed without an ending takes the one of the file type chosen; with the first
// type (or All files) Save Full Graph keeps adding ".bmp" and Save Only Inside Rectangle
// keeps refusing a bare name.
FileDialogRequest SavePictureRequest(const QString& bareNameSuffix) {
  FileDialogRequest request;
  request.caption = QStringLiteral("Save Graph as");
  request.defaultSuffix = bareNameSuffix;
  request.filterSuffixes = {{}, QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                            {}, QStringLiteral("svg"), QStringLiteral("pdf")};
  request.filters = {
      QStringLiteral("Special(*.bmp;*.jp;*.jpeg;*.jpg;*.png (*.bmp *.jpeg *.jpg *.png)"),
      QStringLiteral("Bitmaps (*.bmp *.BMP)"),
      QStringLiteral("JPEG images (*.jpg *.JPG *.jpeg *.JPEG)"),
      QStringLiteral("PNG images (*.png *.PNG)"),
      QStringLiteral("All files (*)"),
      QStringLiteral("SVG images (*.svg)"),
      QStringLiteral("PDF documents (*.pdf)")};
  return request;
}

FileDialogRequest OpenPictureRequest() {
  FileDialogRequest request;
  request.caption = QStringLiteral("Open Graph");
  request.filters = {QStringLiteral("Pictures (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)"),
                     QStringLiteral("Bitmaps (*.bmp *.BMP)"),
                     QStringLiteral("JPEG images (*.jpg *.JPG *.jpeg *.JPEG)"),
                     QStringLiteral("PNG images (*.png *.PNG)"), QStringLiteral("All files (*)")};
  return request;
}

}  // namespace

// Saving needs a picture in the graph image; after Clear Screen there always is one.
bool ImageCommands::GraphHasPicture() {
  if (!screen_.GraphImage().Empty()) return true;
  ui_.ShowErrorBox(QStringLiteral("No image"), QStringLiteral("Please open an image, before save"));
  return false;
}

// A bare name is saved under a name the user did not type: an existing file of that name
// is replaced only after the question the file dialog asks of a name typed in full.
bool ImageCommands::MayReplaceUntypedName(const QString& typed, const QString& target) {
  if (typed == target || !QFileInfo::exists(target)) return true;
  const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                               .arg(QFileInfo(target).fileName());
  return ui_.Ask(question, MessageKind::Warning, Buttons({ModalResult::Yes, ModalResult::No})) ==
         ModalResult::Yes;
}

void ImageCommands::SavePicture(const QImage& picture, const std::optional<ImageTarget>& target) {
  if (!target) {
    ui_.ShowMessage(kSaveRefused);
    return;
  }
  const QString error = WriteImageFile(picture, target->path, target->format);
  if (!error.isEmpty()) ui_.ShowError(error);
}

void ImageCommands::Connect(const CommandConnection& connection) {
  connection.Graph(screen_, GraphCommand::OpenGraph, [this] { OnOpenGraph(); });
  connection.Graph(screen_, GraphCommand::SaveFullGraph, [this] { OnSaveFullGraph(); });
  connection.Graph(screen_, GraphCommand::SaveInsideRectangle, [this] { OnSaveInsideRectangle(); });
}

void ImageCommands::OnSaveFullGraph() {
  GraphWindow& window = screen_;
  {
    const HiddenGraphControls hidden(window);
    window.CaptureGraph();
    const QString name = ui_.SaveFileName(&window, SavePictureRequest(QStringLiteral("bmp")));
    if (!name.isEmpty() && GraphHasPicture()) {
      // Drawings files keep the lines as lines; the rest are pictures.
      if (const std::optional<VectorFormat> format = VectorFormatOf(name)) {
        SaveGraphAsVectorAndReport(ui_, window, geometry_.fullRect, GraphPart::Full, *format, name);
      } else {
        const std::optional<ImageTarget> target = FullGraphTarget(name);
        if (!target || MayReplaceUntypedName(name, target->path)) {
          SavePicture(snapshots_.fullBitmap.Image(), target);
        }
      }
    }
  }
  ProcessEvents();
}

void ImageCommands::OnSaveInsideRectangle() {
  GraphWindow& window = screen_;
  window.CaptureGraph();
  const QString name = ui_.SaveFileName(&window, SavePictureRequest({}));
  if (name.isEmpty() || !GraphHasPicture()) return;
  if (const std::optional<VectorFormat> format = VectorFormatOf(name)) {
    SaveGraphAsVectorAndReport(ui_, window, geometry_.fullRect, GraphPart::InsideRectangle, *format,
                               name);
  } else {
    SavePicture(snapshots_.graphBitmap.Image(), InsideRectangleTarget(name));
  }
  ProcessEvents();
}

void ImageCommands::OnOpenGraph() {
  GraphWindow& window = screen_;
  const QString name = ui_.OpenFileName(&window, OpenPictureRequest());
  if (name.isEmpty()) return;
  if (!QFileInfo(name).isFile()) {
    ui_.ShowError(kFileDoesNotExist);
    return;
  }
  const std::optional<ImageFormat> format = OpenFormat(name);
  if (!format) {
    ui_.ShowMessage(kOpenRefused);
    return;
  }
  const DecodedImage picture = ReadImageFile(name, *format);
  if (!picture.Ok()) {
    ui_.ShowError(picture.error);
    return;
  }
  StretchOntoGraph(window, picture.image);
}

void StretchOntoGraph(GraphWindow& window, const QImage& picture) {
  window.ClearScreen();
  ImageCanvas& image = window.GraphImage();
  image.copyMode = CopyMode::SrcCopy;
  image.StretchDraw({0, 0, image.Width(), image.Height()}, picture);
  window.CaptureGraph();
}

}  // namespace grafyx
