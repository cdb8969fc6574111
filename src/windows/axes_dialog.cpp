/*
 * Lays out the axes bounds dialog at a fixed size: a sunken box holding four rows, each a prompt
 * label and its entry, with OK and Cancel centred below. The entries_ filled here come from
 * NumberEntriesDialog, which is told there are kEntries of them.
 */
#include "windows/axes_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

constexpr int kWidth = 262;
constexpr int kHeight = 246;
constexpr int kBevelLeft = 16;
constexpr int kBevelTop = 14;
constexpr int kRowHeight = 36;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 28;

}  // namespace

AxesDialog::AxesDialog() : NumberEntriesDialog(kEntries) {
  setObjectName(QStringLiteral("AxesDlg"));
  setWindowTitle(QStringLiteral("Axes"));
  ApplyDialogStyle(*this);
  setFixedSize(kWidth, kHeight);
  frame_ = new QFrame(this);
  frame_->setObjectName(QStringLiteral("Bevel1"));
  frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Height 4 × 36 + 20 = 164; rows start 12 pixels below its top, and the last row ends at 12 + 3
  // × 36 + 26 = 146, leaving 18 below.
  frame_->setGeometry(kBevelLeft, kBevelTop, kWidth - 2 * kBevelLeft, 4 * kRowHeight + 20);
  const char* captions[4] = {"Min x =", "Max x =", "Min y =", "Max y ="};
  for (int i = 0; i < 4; ++i) {
    const int top = kBevelTop + 12 + i * kRowHeight;
    prompts_[i] = new QLabel(QString::fromUtf8(captions[i]), this);
    prompts_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    prompts_[i]->setGeometry(kBevelLeft + 14, top, 80, 26);
    entries_[i] = new QLineEdit(this);
    entries_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    entries_[i]->setGeometry(kBevelLeft + 100, top, 112, 26);
    // With a buddy label, each entry is left alone by NameControls and is named after its prompt.
    prompts_[i]->setBuddy(entries_[i]);
  }
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  okButton_ = buttons.ok;
  cancelButton_ = buttons.cancel;
  // 14 + 144 + 20 + 16 = 194, 16 pixels under the box; the 28-pixel buttons end at 222, 24 above
  // the bottom at 246.
  const int buttonTop = kBevelTop + 4 * kRowHeight + 20 + 16;
  // Each button stands 6 pixels from the centre line at 131: OK spans 50 to 125, Cancel 137 to
  // 212.
  okButton_->setGeometry(kWidth / 2 - kButtonWidth - 6, buttonTop, kButtonWidth, kButtonHeight);
  cancelButton_->setGeometry(kWidth / 2 + 6, buttonTop, kButtonWidth, kButtonHeight);
}

}  // namespace grafyx
