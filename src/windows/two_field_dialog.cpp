/*
 * Lays out a fixed-size dialog by hand, with a heading, two prompted entries inside a sunken
 * frame, and OK and Cancel below. Three widths, for the dialog, the frame and both entries, plus
 * fixed constants decide every position; each width setter stores its value and runs Layout again.
 * Text setters run NameEntries again, so each entry's accessible name follows its prompt. The
 * constructor makes every widget before the first Layout and NameEntries, since both use all of
 * them.
 */
#include "windows/two_field_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

constexpr int kDialogHeight = 250;
constexpr int kBevelLeft = 16;
constexpr int kBevelTop = 40;
constexpr int kBevelHeight = 130;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 28;

}  // namespace

TwoFieldDialog::TwoFieldDialog() {
  setObjectName(QStringLiteral("DomainDlg"));
  setWindowTitle(QStringLiteral("Domain"));
  ApplyDialogStyle(*this);
  frame_ = new QFrame(this);
  frame_->setObjectName(QStringLiteral("Bevel1"));
  frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("Label3"));
  firstPrompt_ = new QLabel(this);
  firstPrompt_->setObjectName(QStringLiteral("Label1"));
  firstEntry_ = new QLineEdit(this);
  firstEntry_->setObjectName(QStringLiteral("Edit1"));
  secondPrompt_ = new QLabel(this);
  secondPrompt_->setObjectName(QStringLiteral("Label2"));
  secondEntry_ = new QLineEdit(this);
  secondEntry_->setObjectName(QStringLiteral("Edit2"));
  // The buttons come from the shared helper; Layout places them, so it runs only after okButton_
  // and cancelButton_ are set.
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  okButton_ = buttons.ok;
  cancelButton_ = buttons.cancel;
  Layout();
  NameEntries();
}

void TwoFieldDialog::SetDialogWidth(int width) {
  dialogWidth_ = width;
  Layout();
}

void TwoFieldDialog::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Layout();
}

void TwoFieldDialog::SetEditWidths(int width) {
  editWidth_ = width;
  Layout();
}

// Heading on top, the two label + edit rows inside the frame with the edits against
// its right side, the buttons centred below.
void TwoFieldDialog::Layout() {
  // The height is always kDialogHeight; only the width can change.
  setFixedSize(dialogWidth_, kDialogHeight);
  heading_->setGeometry(kBevelLeft, 8, dialogWidth_ - 2 * kBevelLeft, 26);
  frame_->setGeometry(kBevelLeft, kBevelTop, bevelWidth_, kBevelHeight);
  // Tight margins: " End x at " needs nearly all the room left of a 121-pixel edit.
  const int editLeft = std::max(kBevelLeft + 8, kBevelLeft + bevelWidth_ - editWidth_ - 4);
  const int labelWidth = std::max(0, editLeft - kBevelLeft - 3);
  firstPrompt_->setGeometry(kBevelLeft + 2, kBevelTop + 24, labelWidth, 26);
  firstEntry_->setGeometry(editLeft, kBevelTop + 24, editWidth_, 26);
  secondPrompt_->setGeometry(kBevelLeft + 2, kBevelTop + 78, labelWidth, 26);
  secondEntry_->setGeometry(editLeft, kBevelTop + 78, editWidth_, 26);
  // With the default width of 243, the centre is 121, OK starts at 40 and Cancel at 127, leaving
  // 12 pixels between them.
  const int centre = dialogWidth_ / 2;
  okButton_->setGeometry(centre - kButtonWidth - 6, 192, kButtonWidth, kButtonHeight);
  cancelButton_->setGeometry(centre + 6, 192, kButtonWidth, kButtonHeight);
}

void TwoFieldDialog::SetHeading(const QString& text) {
  heading_->setText(text);
  NameEntries();
}

void TwoFieldDialog::SetPrompts(const QString& first, const QString& second) {
  firstPrompt_->setText(first);
  secondPrompt_->setText(second);
  NameEntries();
}

// A screen reader says what each entry is for: its prompt, else the heading or the title.
void TwoFieldDialog::NameEntries() {
  for (const auto& [prompt, entry] :
       {std::pair{firstPrompt_, firstEntry_}, std::pair{secondPrompt_, secondEntry_}}) {
    // simplified() collapses white space, so a prompt of spaces counts as empty and the heading or
    // the title names the entry.
    QString name = prompt->text().simplified();
    if (name.isEmpty()) name = heading_->text().simplified();
    if (name.isEmpty()) name = windowTitle();
    entry->setAccessibleName(name);
  }
}

void TwoFieldDialog::SetEntries(const QString& first, const QString& second) {
  firstEntry_->setText(first);
  secondEntry_->setText(second);
}

QString TwoFieldDialog::FirstEntry() const {
  return firstEntry_->text();
}

QString TwoFieldDialog::SecondEntry() const {
  return secondEntry_->text();
}

void TwoFieldDialog::SelectFirstEntry() {
  firstEntry_->setFocus();
  firstEntry_->selectAll();
}

void TwoFieldDialog::SelectSecondEntry() {
  secondEntry_->setFocus();
  secondEntry_->selectAll();
}

void TwoFieldDialog::SelectBothEntries() {
  // The second entry is selected first so that the focus ends in the first.
  secondEntry_->setFocus();
  secondEntry_->selectAll();
  SelectFirstEntry();
}

}  // namespace grafyx
