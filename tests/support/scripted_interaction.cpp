/*
 * Answers each interaction request from a queue of the matching kind that the test fills in
 * advance, and logs one line per request. A request with no answer queued is added to `unexpected`
 * and gets a cancelling or empty reply. Print dialogs and printer setup share one answer queue,
 * with a parallel queue of PDF paths that is always popped along with it. The clipboard calls keep
 * either a picture or a text: setting one clears the other.
 */
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QUrl>
#include <algorithm>

namespace grafyx {

namespace {

std::string Str(const QString& s) {
  return s.toStdString();
}

template <typename T>
std::optional<T> Next(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

std::size_t ScriptedInteraction::PendingAnswers() const {
  // pdfPaths_ is not counted because each of its entries is paired with one in prints_.
  return dialogs_.size() + questions_.size() + files_.size() + colors_.size() + prints_.size();
}

ModalResult ScriptedInteraction::ShowModal(QDialog& dialog) {
  const std::string entry = "dialog " + Str(dialog.windowTitle());
  log.push_back(entry);
  auto answer = Next(dialogs_);
  // With no answer queued, no answer function runs and the dialog counts as cancelled.
  if (!answer) {
    unexpected.push_back(entry);
    return ModalResult::Cancel;
  }
  return (*answer)(dialog);
}

void ScriptedInteraction::ShowMessage(const QString& text) {
  log.push_back("message " + Str(text));
}

ModalResult ScriptedInteraction::Ask(const QString& text, MessageKind, ButtonSet,
                                     ModalResult defaultButton) {
  const std::string entry = "question " + Str(text);
  log.push_back(entry);
  // The default button is recorded before the answer is taken, so questionDefaults gets one entry
  // per question even when that question is unscripted.
  questionDefaults.push_back(defaultButton);
  auto answer = Next(questions_);
  if (!answer) {
    unexpected.push_back(entry);
    return ModalResult::Cancel;
  }
  return *answer;
}

void ScriptedInteraction::ShowError(const QString& text) {
  log.push_back("error " + Str(text));
}

void ScriptedInteraction::ShowErrorBox(const QString& caption, const QString& text) {
  log.push_back("error box " + Str(caption) + ": " + Str(text));
}

void ScriptedInteraction::Beep() {
  log.push_back("beep");
}

QString ScriptedInteraction::OpenFileName(QWidget*, const FileDialogRequest& request) {
  const std::string entry = "open " + Str(request.caption);
  log.push_back(entry);
  auto answer = Next(files_);
  // An unscripted file dialog returns an empty path.
  if (!answer) unexpected.push_back(entry);
  return answer.value_or(QString());
}

QString ScriptedInteraction::SaveFileName(QWidget*, const FileDialogRequest& request) {
  const std::string entry = "save " + Str(request.caption);
  log.push_back(entry);
  saveFilters.push_back(request.filters);
  auto answer = Next(files_);
  if (!answer) unexpected.push_back(entry);
  return answer.value_or(QString());
}

std::optional<Color> ScriptedInteraction::ChooseColor(QWidget*, Color initial,
                                                      const std::vector<Color>& customColors) {
  log.push_back("color");
  colorRequests.push_back({initial, customColors});
  auto answer = Next(colors_);
  if (!answer) {
    unexpected.push_back("color");
    return std::nullopt;
  }
  return *answer;
}

void ScriptedInteraction::AnswerPrintToPdf(const QString& pdfPath) {
  prints_.push_back(true);
  pdfPaths_.push_back(pdfPath);
}

bool ScriptedInteraction::PrintDialog(QWidget*, QPrinter& printer) {
  log.push_back("print");
  auto answer = Next(prints_);
  if (!answer) unexpected.push_back("print");
  // The PDF path is popped even for an unscripted or refused print, keeping pdfPaths_ aligned with
  // prints_. An empty path, as queued by AnswerPrint, leaves the printer's output as the program
  // set it.
  const QString pdf = Next(pdfPaths_).value_or(QString());
  if (answer.value_or(false) && !pdf.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  return answer.value_or(false);
}

bool ScriptedInteraction::PrinterSetup(QWidget*, QPrinter&) {
  log.push_back("printer setup");
  auto answer = Next(prints_);
  // Printer setup consumes a print answer, so its paired PDF path is dropped unused to keep the
  // two queues in step.
  Next(pdfPaths_);
  if (!answer) unexpected.push_back("printer setup");
  return answer.value_or(false);
}

void ScriptedInteraction::PutClipboardImage(const QImage& picture) {
  clipboardImage = picture;
  clipboardText.clear();
}

void ScriptedInteraction::PutClipboardText(const QString& text) {
  clipboardText = text;
  clipboardImage.reset();
}

std::optional<QImage> ScriptedInteraction::ClipboardImage() {
  return clipboardImage;
}

bool ScriptedInteraction::StartProgram(const QString& program) {
  log.push_back("start " + Str(program));
  // Only the programs listed by AnswerProgramsThatStart report success. The list is empty until
  // that call.
  return std::find(startable_.begin(), startable_.end(), program) != startable_.end();
}

bool ScriptedInteraction::OpenUrl(const QUrl& url) {
  log.push_back("url " + Str(url.toString()));
  return urlsOpen_;
}

std::vector<std::string> ScriptedInteraction::Messages() const {
  std::vector<std::string> messages;
  for (const std::string& entry : log) {
    // rfind at position 0 tests for the "message " prefix, and substr(8) strips its eight
    // characters, so "message Saved" gives "Saved".
    if (entry.rfind("message ", 0) == 0) messages.push_back(entry.substr(8));
  }
  return messages;
}

void SetEditText(QDialog& dialog, const char* editName, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(QString::fromUtf8(editName));
  // EXPECT_NE records a failure without stopping the test, so the null check below is still
  // needed.
  EXPECT_NE(edit, nullptr) << "no edit " << editName << " in " << Str(dialog.windowTitle());
  if (edit != nullptr) edit->setText(text);
}

QString EditText(QDialog& dialog, const char* editName) {
  auto* edit = dialog.findChild<QLineEdit*>(QString::fromUtf8(editName));
  EXPECT_NE(edit, nullptr) << "no edit " << editName;
  return edit != nullptr ? edit->text() : QString();
}

}  // namespace grafyx
