/*
 * Declares the Interaction implementation that uses the toolkit's own message boxes, file, colour,
 * print and page setup dialogs, clipboard and process calls. The using declaration keeps the base
 * class's other Ask overloads visible next to the overridden one.
 */
#pragma once

#include "platform/interaction.h"

namespace grafyx {

// The real dialogs.
class QtInteraction final : public Interaction {
 public:
  // A rejected dialog gives Cancel; any other exec() code is cast straight to ModalResult.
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
};

}  // namespace grafyx
