#pragma once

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
  void AnswerPrint(bool accept) { prints_.push_back(accept); }

  // Answers still waiting: a test that leaves some expected a dialog that never came.
  std::size_t PendingAnswers() const;

  // "dialog <caption>", "message <text>", "question <text>", "error <text>", "beep",
  // "open <caption>", "save <caption>", "color", "print", "printer setup".
  std::vector<std::string> log;
  // What each colour dialog was preset to and offered.
  struct ColorRequest {
    Color initial = 0;
    std::vector<Color> customColors;
  };
  std::vector<ColorRequest> colorRequests;
  std::vector<std::string> unexpected;

  ModalResult ShowModal(QDialog& dialog) override;
  void ShowMessage(const QString& text) override;
  ModalResult Ask(const QString& text, MessageKind kind, ButtonSet buttons) override;
  void ShowError(const QString& text) override;
  void Beep() override;
  QString OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<Color> ChooseColor(QWidget* parent, Color initial,
                                   const std::vector<Color>& customColors) override;
  bool PrintDialog(QWidget* parent, QPrinter& printer) override;
  bool PrinterSetup(QWidget* parent, QPrinter& printer) override;

  // The messages shown, in order.
  std::vector<std::string> Messages() const;

 private:
  std::deque<DialogAnswer> dialogs_;
  std::deque<ModalResult> questions_;
  std::deque<QString> files_;
  std::deque<std::optional<Color>> colors_;
  std::deque<bool> prints_;
};

// Sets the text of the named line edit of a dialog; fails the test if there is none.
void SetEditText(QDialog& dialog, const char* editName, const QString& text);
QString EditText(QDialog& dialog, const char* editName);

}  // namespace grafyx
