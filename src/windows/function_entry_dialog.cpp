/*
 * Builds a fixed-size one-line entry dialog whose controls are placed by hand from two widths. The
 * constructor creates the prompts, the edit and the OK/Cancel pair. Each width setter stores its
 * value and re-runs Layout, so the geometry always follows the latest widths.
 */
#include "windows/function_entry_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

namespace {

constexpr int kDialogHeight = 124;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 28;

}  // namespace

TChange1Dlg::TChange1Dlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("Change1Dlg"));
  setWindowTitle(QStringLiteral("Dialog"));
  ApplyDialogStyle(*this);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  // Layout reads every control pointer, so it can only run once all of them are created.
  Layout();
}

void TChange1Dlg::SetDialogWidth(int width) {
  dialogWidth_ = width;
  Layout();
}

void TChange1Dlg::SetEditWidth(int width) {
  editWidth_ = width;
  Layout();
}

// The edit sits at the right with the short Label2 ("Y=") in the margin before it;
// the prompt runs across the top and the buttons are centred below.
void TChange1Dlg::Layout() {
  // Only the width varies; the height is always kDialogHeight.
  setFixedSize(dialogWidth_, kDialogHeight);
  // The edit is right-aligned with a 2-pixel margin. The max keeps its left edge at 2 or more, so
  // an edit wider than the dialog runs past the right edge rather than the left. With the defaults
  // 321 and 297, the edit starts at 22 and Label2 gets 20 pixels.
  const int editLeft = std::max(2, dialogWidth_ - editWidth_ - 2);
  Label1->setGeometry(12, 8, dialogWidth_ - 24, 24);
  Label2->setGeometry(0, 40, editLeft - 2, 26);
  Edit1->setGeometry(editLeft, 40, editWidth_, 26);
  const int centre = dialogWidth_ / 2;
  // OK ends 6 pixels left of the centre and Cancel starts 6 right of it. At width 321 the centre
  // is 160, OK spans 79 to 153 and Cancel 166 to 240.
  OKBtn->setGeometry(centre - kButtonWidth - 6, 82, kButtonWidth, kButtonHeight);
  CancelBtn->setGeometry(centre + 6, 82, kButtonWidth, kButtonHeight);
}

}  // namespace grafyx
