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

TAxesDlg::TAxesDlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("AxesDlg"));
  setWindowTitle(QStringLiteral("Axes"));
  ApplyDialogStyle(*this);
  setFixedSize(kWidth, kHeight);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(kBevelLeft, kBevelTop, kWidth - 2 * kBevelLeft, 4 * kRowHeight + 20);
  const char* captions[4] = {"Min x =", "Max x =", "Min y =", "Max y ="};
  for (int i = 0; i < 4; ++i) {
    const int top = kBevelTop + 12 + i * kRowHeight;
    Label[i] = new QLabel(QString::fromUtf8(captions[i]), this);
    Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Label[i]->setGeometry(kBevelLeft + 14, top, 80, 26);
    Edit[i] = new QLineEdit(this);
    Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    Edit[i]->setGeometry(kBevelLeft + 100, top, 112, 26);
  }
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  const int buttonTop = kBevelTop + 4 * kRowHeight + 20 + 16;
  OKBtn->setGeometry(kWidth / 2 - kButtonWidth - 6, buttonTop, kButtonWidth, kButtonHeight);
  CancelBtn->setGeometry(kWidth / 2 + 6, buttonTop, kButtonWidth, kButtonHeight);
}

}  // namespace grafyx
