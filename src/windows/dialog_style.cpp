/*
 * Gives the settings dialogs a shared style sheet and an OK and Cancel pair whose clicks end the
 * dialog with a ModalResult value; each dialog places the buttons itself.
 */
#include "windows/dialog_style.h"

#include <QDialog>
#include <QPushButton>

#include "platform/interaction.h"

namespace grafyx {

void ApplyDialogStyle(QDialog& dialog) {
  // Replaces any style sheet the dialog had, and the QLabel rule reaches every label inside the
  // dialog.
  dialog.setStyleSheet(
      QStringLiteral("QDialog { background-color: #FFFBF0; }"
                     "QLabel { color: #0000FF; font-size: 15px; }"));
}

OkCancelButtons AddOkCancelButtons(QDialog& dialog) {
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  QObject::connect(ok, &QPushButton::clicked, &dialog,
                   [&dialog] { dialog.done(static_cast<int>(ModalResult::Ok)); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog,
                   [&dialog] { dialog.done(static_cast<int>(ModalResult::Cancel)); });
  return {ok, cancel};
}

}  // namespace grafyx
