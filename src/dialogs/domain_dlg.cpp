/*
 * Builds the two-field dialog: a frame, a heading label, two captioned edit fields and OK and
 * Cancel buttons that close it with mrOK or mrCancel. Its labels are made here without text.
 */
#include "dialogs/domain_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/interaction.h"

namespace grafyx {

// Only a reference to program is kept, so the dialog must not outlive it.
TDomainDlg::TDomainDlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("DomainDlg"));
  setWindowTitle(QStringLiteral("Domain"));
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Edit1 is made before Edit2, so in Qt's default focus order Tab moves from Edit1 to Edit2 and
  // then on to the buttons.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // With the dialog as the context object, these connections end when the dialog is destroyed.
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOK); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

}  // namespace grafyx
