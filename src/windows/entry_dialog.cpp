/*
 * Builds the one-line entry dialog and keeps its layout and the entry's accessible name in step
 * with what callers set: width setters rerun Layout, and heading and prompt setters rerun
 * NameEntry. PlaceEntryAfterPrompt and MoveEntryTo only shift controls afterwards, and a later
 * width change lays everything out again from the stored widths.
 */
#include "windows/entry_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

constexpr int kDialogHeight = 124;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 28;

}  // namespace

EntryDialog::EntryDialog() {
  setObjectName(QStringLiteral("Change1Dlg"));
  setWindowTitle(QStringLiteral("Dialog"));
  ApplyDialogStyle(*this);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("Label1"));
  prompt_ = new QLabel(this);
  prompt_->setObjectName(QStringLiteral("Label2"));
  prompt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  entry_ = new QLineEdit(this);
  entry_->setObjectName(QStringLiteral("Edit1"));
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  okButton_ = buttons.ok;
  cancelButton_ = buttons.cancel;
  Layout();
  // The labels are still empty here, so the entry is first named after the window title.
  NameEntry();
}

void EntryDialog::SetDialogWidth(int width) {
  dialogWidth_ = width;
  Layout();
}

void EntryDialog::SetEditWidth(int width) {
  editWidth_ = width;
  Layout();
}

// The edit sits at the right with the short prompt_ ("Y=") in the margin before it;
// the prompt runs across the top and the buttons are centred below.
void EntryDialog::Layout() {
  setFixedSize(dialogWidth_, kDialogHeight);
  // With the defaults the edit starts at 321 - 297 - 2 = 22 and the right-aligned prompt fills x
  // 0..20 before it; under a centre of 160, OK sits at x 79 and Cancel at x 166.
  const int editLeft = std::max(2, dialogWidth_ - editWidth_ - 2);
  heading_->setGeometry(12, 8, dialogWidth_ - 24, 24);
  prompt_->setGeometry(0, 40, editLeft - 2, 26);
  entry_->setGeometry(editLeft, 40, editWidth_, 26);
  const int centre = dialogWidth_ / 2;
  okButton_->setGeometry(centre - kButtonWidth - 6, 82, kButtonWidth, kButtonHeight);
  cancelButton_->setGeometry(centre + 6, 82, kButtonWidth, kButtonHeight);
}

void EntryDialog::SetHeading(const QString& text) {
  heading_->setText(text);
  NameEntry();
}

void EntryDialog::SetPrompt(const QString& text) {
  prompt_->setText(text);
  NameEntry();
}

// A screen reader says what the entry is for: the heading, then the prompt ("Y="), or
// else the dialog's title.
void EntryDialog::NameEntry() {
  QStringList parts;
  for (const QLabel* label : {heading_, prompt_}) {
    // simplified() trims and collapses whitespace, so a label holding only spaces adds nothing;
    // the parts are joined as "heading, prompt".
    const QString caption = label->text().simplified();
    if (!caption.isEmpty()) parts << caption;
  }
  entry_->setAccessibleName(parts.isEmpty() ? windowTitle() : parts.join(QStringLiteral(", ")));
}

void EntryDialog::SetEntry(const QString& text) {
  entry_->setText(text);
}

QString EntryDialog::Entry() const {
  return entry_->text();
}

void EntryDialog::SelectEntry() {
  entry_->setFocus();
  entry_->selectAll();
}

void EntryDialog::PlaceEntryAfterPrompt(int left, const QString& prompt) {
  // If the prompt is 30 pixels wide, the entry moves to x 36 or further right, and in the default
  // 321-pixel dialog its width becomes min(297, 321 - 36 - 4) = 281.
  left = std::max(left, QFontMetrics(prompt_->font()).horizontalAdvance(prompt) + 6);
  entry_->setGeometry(left, entry_->y(), std::min(entry_->width(), width() - left - 4),
                      entry_->height());
  prompt_->setGeometry(2, prompt_->y(), left - 4, prompt_->height());
}

void EntryDialog::MoveEntryTo(int left) {
  // Keeps the entry's width, and neither clamps it to the dialog nor moves the prompt.
  entry_->move(left, entry_->y());
}

}  // namespace grafyx
