/*
 * Builds the non-modal help dialog: a read-only, unwrapped plain-text box filled with HelpText(),
 * above a right-aligned Close button.
 */
#include "windows/help_window.h"

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace grafyx {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  // The object names give findChild and style sheets a stable handle on each widget.
  setObjectName(QStringLiteral("Help1Dlg"));
  setWindowTitle(QStringLiteral("GrafyxHelp"));
  setModal(false);
  resize(820, 640);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("FHelp1"));
  text_->setReadOnly(true);
  // With no wrapping and both scroll bars always shown, the help's indented tables stay intact and
  // long lines scroll sideways.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab passes the box by; the pointer can still select and scroll in it.
  text_->setFocusPolicy(Qt::ClickFocus);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(14);
  text_->setFont(font);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));  // cream
  palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));  // navy
  text_->setPalette(palette);
  text_->setPlainText(HelpText());

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  // The button goes through QDialog's close, the same path as the title-bar close button.
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace grafyx
