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
TParamDlg::TParamDlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("ParamDlg"));
  setWindowTitle(QStringLiteral("Parameters"));
  ApplyDialogStyle(*this);
  setFixedSize(kWidth, kHeight);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(kBevelLeft, kBevelTop, kWidth - 2 * kBevelLeft, 3 * kRowHeight + 20);
  for (int i = 0; i < 6; ++i) {
    const int left = kBevelLeft + 14 + (i / 3) * kColumnWidth;
    const int top = kBevelTop + 12 + (i % 3) * kRowHeight;
    Label[i] = new QLabel(QStringLiteral("%1=").arg(QChar('a' + i)), this);
    Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Label[i]->setGeometry(left, top, 28, 26);
    Edit[i] = new QLineEdit(this);
    Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    Edit[i]->setGeometry(left + 30, top, 112, 26);
  }
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  const int buttonTop = kBevelTop + 3 * kRowHeight + 20 + 16;
  OKBtn->setGeometry(kWidth / 2 - kButtonWidth - 6, buttonTop, kButtonWidth, kButtonHeight);
  CancelBtn->setGeometry(kWidth / 2 + 6, buttonTop, kButtonWidth, kButtonHeight);
}

}  // namespace grafyx
