/*
 * Builds the six-entry parameters dialog with fixed geometry. A sunken frame holds labelled
 * entries in two columns of three, with the OK and Cancel buttons below it. The constructor fills
 * the entries_ that the base class sized to kEntries.
 */
#include "windows/parameters_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

constexpr int kWidth = 374;
constexpr int kHeight = 214;
constexpr int kBevelLeft = 16;
constexpr int kBevelTop = 14;
constexpr int kRowHeight = 36;
constexpr int kColumnWidth = 168;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 28;

}  // namespace

// a, b, c down the left column and d, e, f down the right, inside one frame.
ParametersDialog::ParametersDialog() : NumberEntriesDialog(kEntries) {
  setObjectName(QStringLiteral("ParamDlg"));
  setWindowTitle(QStringLiteral("Parameters"));
  ApplyDialogStyle(*this);
  setFixedSize(kWidth, kHeight);
  frame_ = new QFrame(this);
  frame_->setObjectName(QStringLiteral("Bevel1"));
  frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame_->setGeometry(kBevelLeft, kBevelTop, kWidth - 2 * kBevelLeft, 3 * kRowHeight + 20);
  for (int i = 0; i < 6; ++i) {
    // Entry i goes to column i / 3 and row i % 3. For example, e (i = 4) is at left 16 + 14 + 168
    // = 198 and top 14 + 12 + 36 = 62.
    const int left = kBevelLeft + 14 + (i / 3) * kColumnWidth;
    const int top = kBevelTop + 12 + (i % 3) * kRowHeight;
    prompts_[i] = new QLabel(QStringLiteral("%1=").arg(QChar('a' + i)), this);
    prompts_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    prompts_[i]->setGeometry(left, top, 28, 26);
    entries_[i] = new QLineEdit(this);
    entries_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    entries_[i]->setGeometry(left + 30, top, 112, 26);
    prompts_[i]->setBuddy(entries_[i]);
  }
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  okButton_ = buttons.ok;
  cancelButton_ = buttons.cancel;
  // The buttons go below the 128-pixel frame, at 14 + 128 + 16 = 158. They sit 6 pixels either
  // side of the centre, at left 106 and 193.
  const int buttonTop = kBevelTop + 3 * kRowHeight + 20 + 16;
  okButton_->setGeometry(kWidth / 2 - kButtonWidth - 6, buttonTop, kButtonWidth, kButtonHeight);
  cancelButton_->setGeometry(kWidth / 2 + 6, buttonTop, kButtonWidth, kButtonHeight);
}

}  // namespace grafyx
