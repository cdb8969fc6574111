#pragma once

#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/interaction.h"

class QDialog;

namespace grafyx {

// The interaction seam for tests: every dialog is answered from a script written in
// advance, and everything shown is logged. A modal dialog, question or file dialog
// with no answer waiting is an unexpected dialog: it is logged in `unexpected` and
// cancelled, so a test never blocks.
class ScriptedInteraction final : public Interaction {
 public:
  using DialogAnswer = std::function<ModalResult(QDialog&)>;

  void AnswerDialog(DialogAnswer answer) { dialogs_.push_back(std::move(answer)); }
  void AnswerQuestion(ModalResult result) { questions_.push_back(result); }
  void AnswerFile(const QString& path) { files_.push_back(path); }
  void AnswerColor(std::optional<Color> color) { colors_.push_back(color); }
  void AnswerPrint(bool accept) {
    prints_.push_back(accept);
    pdfPaths_.emplace_back();
  }
  // Accepts the next print dialog with the printer writing a PDF file instead.
  void AnswerPrintToPdf(const QString& pdfPath);
  // Programs that start when asked; any other fails to start.
  void AnswerProgramsThatStart(std::vector<QString> programs) { startable_ = std::move(programs); }
  // Web addresses open in a browser unless this says none can.
  void AnswerUrlsOpen(bool open) { urlsOpen_ = open; }

  // Answers still waiting: a test that leaves some expected a dialog that never came.
  std::size_t PendingAnswers() const;

  // "dialog <caption>", "message <text>", "question <text>", "error <text>",
  // "error box <caption>: <text>", "beep",
  // "open <caption>", "save <caption>", "color", "print", "printer setup",
  // "start <program>", "url <address>".
  std::vector<std::string> log;
  // What each colour dialog was preset to and offered.
  struct ColorRequest {
    Color initial = 0;
    std::vector<Color> customColors;
  };
  std::vector<ColorRequest> colorRequests;
  std::vector<std::string> unexpected;
  // The default button of each question, in order (None: the toolkit's choice).
  std::vector<ModalResult> questionDefaults;
  // The filter list each save dialog offered.
  std::vector<QStringList> saveFilters;

  ModalResult ShowModal(QDialog& dialog) override;
  void ShowMessage(const QString& text) override;
  using Interaction::Ask;
  ModalResult Ask(const QString& text, MessageKind kind, ButtonSet buttons,
                  ModalResult defaultButton) override;
  void ShowError(const QString& text) override;
  void ShowErrorBox(const QString& caption, const QString& text) override;
  void Beep() override;
  QString OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<Color> ChooseColor(QWidget* parent, Color initial,
                                   const std::vector<Color>& customColors) override;
  bool PrintDialog(QWidget* parent, QPrinter& printer) override;
  bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
  void PutClipboardImage(const QImage& picture) override;
  void PutClipboardText(const QString& text) override;
  std::optional<QImage> ClipboardImage() override;
  bool StartProgram(const QString& program) override;
  bool OpenUrl(const QUrl& url) override;

  // A clipboard of its own: tests never touch the system's. It holds a picture or a text.
  std::optional<QImage> clipboardImage;
  QString clipboardText;
  // The messages shown, in order.
  std::vector<std::string> Messages() const;

 private:
  std::deque<DialogAnswer> dialogs_;
  std::deque<ModalResult> questions_;
  std::deque<QString> files_;
  std::deque<std::optional<Color>> colors_;
  std::deque<bool> prints_;
  std::deque<QString> pdfPaths_;  // parallel to prints_: empty for a plain answer
  std::vector<QString> startable_;
  bool urlsOpen_ = true;
};

// Sets the text of the named line edit of a dialog; fails the test if there is none.
void SetEditText(QDialog& dialog, const char* editName, const QString& text);
QString EditText(QDialog& dialog, const char* editName);

}  // namespace grafyx
