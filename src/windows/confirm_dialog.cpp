#include "windows/confirm_dialog.h"

#include <QFontMetrics>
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

// A word too long for a line, such as a file's path, loses the middle of its folders so
// that it fits: the start of the path, the file's name and what follows stay in view.
QString FittedWord(const QString& word, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(word) <= width) return word;
  const qsizetype slash = word.lastIndexOf(QLatin1Char('/'));
  const QString name = slash < 0 ? QString() : word.mid(slash);
  const int folderRoom = width - metrics.horizontalAdvance(name);
  if (slash < 0 || folderRoom < metrics.horizontalAdvance(QStringLiteral("/\u2026/"))) {
    return metrics.elidedText(word, Qt::ElideMiddle, width);
  }
  return metrics.elidedText(word.left(slash), Qt::ElideMiddle, folderRoom) + name;
}

// The question as its label can show it whole: words wrap onto the label's lines, and a
// word wider than a line is shortened in its middle.
QString FittedQuestion(const QString& question, const QFontMetrics& metrics, int width) {
  QStringList words = question.split(QLatin1Char(' '));
  for (QString& word : words) word = FittedWord(word, metrics, width);
  return words.join(QLatin1Char(' '));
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
  question_->setTextFormat(Qt::PlainText);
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
  questionText_ = text;
  // The dialog's style sheet sets the label's font, once it has been polished.
  question_->ensurePolished();
  question_->setText(
      FittedQuestion(text, question_->fontMetrics(), question_->contentsRect().width()));
}

QString ConfirmDialog::Question() const {
  return questionText_;
}

}  // namespace grafyx
