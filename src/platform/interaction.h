#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/color.h"

class QDialog;
class QImage;
class QPrinter;
class QUrl;
class QWidget;

namespace grafyx {

// How a dialog or a question box was closed.
enum class ModalResult : int {
  None = 0,
  Ok,
  Cancel,
  Abort,
  Retry,
  Ignore,
  Yes,
  No,
  Close = 11,  // the Close button of a modal listing window
};

enum class MessageKind { Information, Warning, Error, Confirmation };

// Which buttons a question box offers, as a set of ModalResult bits.
using ButtonSet = unsigned;
constexpr ButtonSet Buttons(std::initializer_list<ModalResult> results) {
  ButtonSet set = 0;
  for (ModalResult r : results) set |= 1u << static_cast<int>(r);
  return set;
}

struct FileDialogRequest {
  QString caption;
  QString directory;
  QString fileName;     // proposed name
  QStringList filters;  // "Text files (*.txt *.dat)"
  // The ending a name typed without one takes ("bmp", no dot), by the file type chosen in
  // the dialog: filterSuffixes[i] belongs to filters[i]; a type without one (or missing
  // from the list) gives defaultSuffix.
  QString defaultSuffix;
  QStringList filterSuffixes;
};

// The one seam through which every modal dialog, message box, beep, file, colour and
// print dialog runs. The program shows the real thing; tests answer from a script.
class Interaction {
 public:
  virtual ~Interaction() = default;

  // Shows a dialog of ours modally and returns its ModalResult (closing it is Cancel).
  virtual ModalResult ShowModal(QDialog& dialog) = 0;
  // A message box with only an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // A message box with the given buttons; returns the ModalResult of the one pressed.
  // Enter presses `defaultButton` when it is one of them, else the toolkit's choice.
  virtual ModalResult Ask(const QString& text, MessageKind kind, ButtonSet buttons,
                          ModalResult defaultButton) = 0;
  ModalResult Ask(const QString& text, MessageKind kind, ButtonSet buttons) {
    return Ask(text, kind, buttons, ModalResult::None);
  }
  // The toolkit's standard error box for a command abandoned on an arithmetic error.
  virtual void ShowError(const QString& text) = 0;
  // An error box with its own caption and one OK button.
  virtual void ShowErrorBox(const QString& caption, const QString& text) = 0;
  virtual void Beep() = 0;
  // Empty when the user cancelled.
  virtual QString OpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual QString SaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  // The colour dialog, preset to `initial`, offering `customColors` as its custom
  // colours (as many as the toolkit's dialog holds). Empty when the user cancelled.
  virtual std::optional<Color> ChooseColor(QWidget* parent, Color initial,
                                           const std::vector<Color>& customColors) = 0;
  virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;
  virtual bool PrinterSetup(QWidget* parent, QPrinter& printer) = 0;

  // The system clipboard.
  virtual void PutClipboardImage(const QImage& picture) = 0;
  virtual void PutClipboardText(const QString& text) = 0;
  // The clipboard's bitmap; nothing when it holds no picture.
  virtual std::optional<QImage> ClipboardImage() = 0;

  // Starts a program by its name, without a shell and without waiting for it; false
  // when it could not be started.
  virtual bool StartProgram(const QString& program) = 0;
  // Opens a web address in the default browser, without waiting for the page. False
  // when no browser could be asked, or the desktop's opener said it could not open it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

}  // namespace grafyx
