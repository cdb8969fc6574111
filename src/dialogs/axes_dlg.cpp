/*
 * Builds the axes dialog: a frame, four captioned edit fields for the x and y limits, and OK and
 * Cancel buttons that close it with mrOK or mrCancel.
 */
#include "dialogs/axes_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/interaction.h"

namespace grafyx {

TAxesDlg::TAxesDlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("AxesDlg"));
  setWindowTitle(QStringLiteral("Axes"));
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  const char* captions[4] = {"Min x =", "Max x =", "Min y =", "Max y ="};
  for (int i = 0; i < 4; ++i) {
    Label[i] = new QLabel(QString::fromUtf8(captions[i]), this);
    // Names count from 1, so index 0 gives Label1 and Edit1, and index 3 gives Label4 and Edit4.
    Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Edit[i] = new QLineEdit(this);
    Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
  }
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  // As the default button, OK is pressed by Enter in any edit field.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOK); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

}  // namespace grafyx
