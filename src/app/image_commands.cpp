#include "app/image_commands.h"

#include <QFileInfo>
#include <QImage>

#include "app/command_connection.h"
#include "app/hidden_graph_controls.h"
#include "app/program.h"
#include "app/vector_graph_save.h"
#include "output/image_files.h"
#include "output/image_format.h"
#include "platform/events.h"
#include "platform/interaction.h"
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

// Saving needs a picture in the graph image; after Clear Screen there always is one.
bool GraphHasPicture(Program& program) {
  if (!program.graphWindow->GraphImage().Empty()) return true;
  program.ui.ShowErrorBox(QStringLiteral("No image"),
                          QStringLiteral("Please open an image, before save"));
  return false;
}

// A bare name is saved under a name the user did not type: an existing file of that name
// is replaced only after the question the file dialog asks of a name typed in full.
bool MayReplaceUntypedName(Program& program, const QString& typed, const QString& target) {
  if (typed == target || !QFileInfo::exists(target)) return true;
  const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                               .arg(QFileInfo(target).fileName());
  return program.ui.Ask(question, MessageKind::Warning,
                        Buttons({ModalResult::Yes, ModalResult::No})) == ModalResult::Yes;
}

void SavePicture(Program& program, const QImage& picture,
                 const std::optional<ImageTarget>& target) {
  if (!target) {
    program.ui.ShowMessage(kSaveRefused);
    return;
  }
  const QString error = WriteImageFile(picture, target->path, target->format);
  if (!error.isEmpty()) program.ui.ShowError(error);
}

}  // namespace

void ConnectImageCommands(Program& program) {
  ConnectGraphHandler(program, GraphCommand::OpenGraph, OnOpenGraph);
  ConnectGraphHandler(program, GraphCommand::SaveFullGraph, OnSaveFullGraph);
  ConnectGraphHandler(program, GraphCommand::SaveInsideRectangle, OnSaveInsideRectangle);
}

void OnSaveFullGraph(Program& program) {
  GraphWindow& window = *program.graphWindow;
  {
    const HiddenGraphControls hidden(window);
    window.CaptureGraph();
    const QString name =
        program.ui.SaveFileName(&window, SavePictureRequest(QStringLiteral("bmp")));
    if (!name.isEmpty() && GraphHasPicture(program)) {
      // Drawings files keep the lines as lines; the rest are pictures.
      if (const std::optional<VectorFormat> format = VectorFormatOf(name)) {
        SaveGraphAsVectorAndReport(program, GraphPart::Full, *format, name);
      } else {
        const std::optional<ImageTarget> target = FullGraphTarget(name);
        if (!target || MayReplaceUntypedName(program, name, target->path)) {
          SavePicture(program, program.state.fullBitmap.Image(), target);
        }
      }
    }
  }
  ProcessEvents();
}

void OnSaveInsideRectangle(Program& program) {
  GraphWindow& window = *program.graphWindow;
  window.CaptureGraph();
  const QString name = program.ui.SaveFileName(&window, SavePictureRequest({}));
  if (name.isEmpty() || !GraphHasPicture(program)) return;
  if (const std::optional<VectorFormat> format = VectorFormatOf(name)) {
    SaveGraphAsVectorAndReport(program, GraphPart::InsideRectangle, *format, name);
  } else {
    SavePicture(program, program.state.graphBitmap.Image(), InsideRectangleTarget(name));
  }
  ProcessEvents();
}

void OnOpenGraph(Program& program) {
  GraphWindow& window = *program.graphWindow;
  const QString name = program.ui.OpenFileName(&window, OpenPictureRequest());
  if (name.isEmpty()) return;
  if (!QFileInfo(name).isFile()) {
    program.ui.ShowError(kFileDoesNotExist);
    return;
  }
  const std::optional<ImageFormat> format = OpenFormat(name);
  if (!format) {
    program.ui.ShowMessage(kOpenRefused);
    return;
  }
  const DecodedImage picture = ReadImageFile(name, *format);
  if (!picture.Ok()) {
    program.ui.ShowError(picture.error);
    return;
  }
  StretchOntoGraph(program, picture.image);
}

void StretchOntoGraph(Program& program, const QImage& picture) {
  GraphWindow& window = *program.graphWindow;
  window.ClearScreen();
  ImageCanvas& image = window.GraphImage();
  image.copyMode = CopyMode::SrcCopy;
  image.StretchDraw({0, 0, image.Width(), image.Height()}, picture);
  window.CaptureGraph();
}

}  // namespace grafyx
