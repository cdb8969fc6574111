/*
 * Builds the one-line entry dialog: two labels without text, one edit field, and OK and Cancel
 * buttons that close it with mrOK or mrCancel.
 */
#include "expr/change1_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/interaction.h"

namespace grafyx {

TChange1Dlg::TChange1Dlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("Change1Dlg"));
  setWindowTitle(QStringLiteral("Dialog"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  // As the default button, OK is pressed by Enter in the edit field.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // done ends the dialog's exec with this code.
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOK); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

}  // namespace grafyx
