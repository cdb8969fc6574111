#include "windows/confirm_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

QPushButton* AddAnswer(QDialog& dialog, const char* name, const QString& caption,
                       ModalResult result, int left) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(left, 100, 90, 30);
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, result] { dialog.done(static_cast<int>(result)); });
  return button;
}

}  // namespace

ConfirmDialog::ConfirmDialog() {
  setObjectName(QStringLiteral("File1Dlg"));
  setWindowTitle(QStringLiteral("Confirm"));
  setModal(true);
  ApplyDialogStyle(*this);
  setFixedSize(392, 150);
  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("Label1"));
  question_->setGeometry(16, 20, 360, 60);
  question_->setWordWrap(true);
  yes_ = AddAnswer(*this, "YesBtn", QStringLiteral("Yes"), ModalResult::Yes, 40);
  yes_->setDefault(true);
  AddAnswer(*this, "NoBtn", QStringLiteral("No"), ModalResult::No, 151);
  // Escape and the window's close box give Cancel, as the Cancel button does.
  AddAnswer(*this, "CancelBtn", QStringLiteral("Cancel"), ModalResult::Cancel, 262);
}

// The dialog is reused: the button clicked last time would keep the focus, and Enter
// would give its answer again. Each showing starts on Yes.
void ConfirmDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  yes_->setDefault(true);
  yes_->setFocus(Qt::OtherFocusReason);
}

void ConfirmDialog::SetQuestion(const QString& text) {
  question_->setText(text);
}

QString ConfirmDialog::Question() const {
  return question_->text();
}

}  // namespace grafyx
