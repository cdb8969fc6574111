/*
 * Builds the two-field dialog: a heading, a sunken frame holding two label and edit rows, and OK
 * and Cancel. Each width setter stores its value and calls Layout again, so every control is
 * placed from the three current widths and the fixed height.
 */
#include "windows/domain_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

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

TDomainDlg::TDomainDlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("DomainDlg"));
  setWindowTitle(QStringLiteral("Domain"));
  ApplyDialogStyle(*this);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  // Layout runs only after every control exists, since it positions all of them.
  Layout();
}

void TDomainDlg::SetDialogWidth(int width) {
  dialogWidth_ = width;
  Layout();
}

void TDomainDlg::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Layout();
}

void TDomainDlg::SetEditWidths(int width) {
  editWidth_ = width;
  Layout();
}

// Heading on top, the two label + edit rows inside the frame with the edits against
// its right side, the buttons centred below.
void TDomainDlg::Layout() {
  setFixedSize(dialogWidth_, kDialogHeight);
  Label3->setGeometry(kBevelLeft, 8, dialogWidth_ - 2 * kBevelLeft, 26);
  Bevel1->setGeometry(kBevelLeft, kBevelTop, bevelWidth_, kBevelHeight);
  // Tight margins: " End x at " needs nearly all the room left of a 121-pixel edit.
  const int editLeft = std::max(kBevelLeft + 8, kBevelLeft + bevelWidth_ - editWidth_ - 4);
  const int labelWidth = std::max(0, editLeft - kBevelLeft - 3);
  Label1->setGeometry(kBevelLeft + 2, kBevelTop + 24, labelWidth, 26);
  Edit1->setGeometry(editLeft, kBevelTop + 24, editWidth_, 26);
  Label2->setGeometry(kBevelLeft + 2, kBevelTop + 78, labelWidth, 26);
  Edit2->setGeometry(editLeft, kBevelTop + 78, editWidth_, 26);
  const int centre = dialogWidth_ / 2;
  // With the default width 243 the centre is 121, so OK spans 40..115 and Cancel 127..202, leaving
  // a 12-pixel gap.
  OKBtn->setGeometry(centre - kButtonWidth - 6, 192, kButtonWidth, kButtonHeight);
  CancelBtn->setGeometry(centre + 6, 192, kButtonWidth, kButtonHeight);
}

}  // namespace grafyx
