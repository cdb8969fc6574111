#include "windows/previous_functions_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/program.h"
#include "platform/interaction.h"
#include "windows/dialog_style.h"

namespace grafyx {

TFuncDlg::TFuncDlg(Program& program) : program_(program) {
  setObjectName(QStringLiteral("FuncDlg"));
  setWindowTitle(QStringLiteral("Previous Functions"));
  setFixedSize(520, 290);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
  setPalette(pal);
  setAutoFillBackground(true);
  for (int row = 0; row < 5; ++row) {
    const int top = 16 + 40 * row;
    RadioButton[row] = new QRadioButton(this);
    RadioButton[row]->setObjectName(QStringLiteral("RadioButton%1").arg(row + 1));
    RadioButton[row]->setGeometry(16, top, 20, 20);
    connect(RadioButton[row], &QRadioButton::clicked, this,
            [this, row] { program_.Guard([this, row] { RadioButtonClick(row + 1); }); });
    for (int second = 0; second < 2; ++second) {
      QLabel*& label = Label[2 * row + second];
      label = new QLabel(this);
      label->setObjectName(QStringLiteral("Label%1").arg(2 * row + second + 1));
      label->setGeometry(44, top + 18 * second, 460, 18);
      QFont f = label->font();
      f.setPixelSize(15);
      label->setFont(f);
    }
  }
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  OKBtn = buttons.ok;
  CancelBtn = buttons.cancel;
  OKBtn->setGeometry(300, 245, 90, 30);
  CancelBtn->setGeometry(405, 245, 90, 30);
}

void TFuncDlg::RadioButtonClick(int row) {
  program_.state.historyChoice = row;
}

}  // namespace grafyx
