/*
 * Builds the Previous Functions dialog: five rows, each a radio button beside two text labels,
 * with OK and Cancel below. Clicking a row's button writes that row's number into the shared
 * FunctionTexts at once, so the choice is recorded whichever button later closes the dialog. The
 * constructor leaves every label empty; ShowRow fills one row's text and colours and gives its
 * button a spoken name, and CheckFirstRow selects the newest row.
 */
#include "windows/previous_functions_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/interaction.h"
#include "state/function_texts.h"
#include "windows/dialog_style.h"

namespace grafyx {

PreviousFunctionsDialog::PreviousFunctionsDialog(FunctionTexts& texts) : texts_(texts) {
  setObjectName(QStringLiteral("FuncDlg"));
  setWindowTitle(QStringLiteral("Previous Functions"));
  setFixedSize(520, 290);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
  setPalette(pal);
  setAutoFillBackground(true);
  // Rows are 40 pixels apart: the row at index 1 has its top at 56, with its two lines at 56 and
  // 74.
  for (int row = 0; row < 5; ++row) {
    const int top = 16 + 40 * row;
    rowButtons_[row] = new QRadioButton(this);
    rowButtons_[row]->setObjectName(QStringLiteral("RadioButton%1").arg(row + 1));
    rowButtons_[row]->setGeometry(16, top, 20, 20);
    // historyChoice counts from 1, so the button at index 2 sets it to 3.
    connect(rowButtons_[row], &QRadioButton::clicked, this,
            [this, row] { texts_.historyChoice = row + 1; });
    for (int second = 0; second < 2; ++second) {
      // Labels are stored two per row, in row order: row index 2's second line is index 5, named
      // Label6.
      QLabel*& label = rowTexts_[2 * row + second];
      label = new QLabel(this);
      label->setObjectName(QStringLiteral("Label%1").arg(2 * row + second + 1));
      label->setGeometry(44, top + 18 * second, 460, 18);
      QFont f = label->font();
      f.setPixelSize(15);
      label->setFont(f);
    }
  }
  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  okButton_ = buttons.ok;
  cancelButton_ = buttons.cancel;
  okButton_->setGeometry(300, 245, 90, 30);
  cancelButton_->setGeometry(405, 245, 90, 30);
}

void PreviousFunctionsDialog::ShowRow(int row, const std::string& first, Color firstColor,
                                      const std::string& second, Color secondColor) {
  const std::string* texts[2] = {&first, &second};
  const Color colors[2] = {firstColor, secondColor};
  for (int line = 0; line < 2; ++line) {
    // at() throws std::out_of_range for a row outside 0 to 4 instead of reaching past the array.
    QLabel* label = rowTexts_.at(2 * row + line);
    label->setText(QString::fromStdString(*texts[line]));
    QPalette palette = label->palette();
    // Each label gets its own palette, so the two lines of a row can differ in colour.
    palette.setColor(QPalette::WindowText, ToQColor(colors[line]));
    label->setPalette(palette);
  }
  // A screen reader says the row's function, the button's only caption.
  const QString function =
      QString::fromStdString(second.empty() ? first : first + "; " + second).simplified();
  // For row index 0 with lines "y = sin  x" and "", the name is "1. y = sin x"; a row with two
  // blank lines is read as "1. (empty)".
  rowButtons_.at(row)->setAccessibleName(QStringLiteral("%1. %2").arg(row + 1).arg(
      function.isEmpty() ? QStringLiteral("(empty)") : function));
}

void PreviousFunctionsDialog::CheckFirstRow() {
  // setChecked emits toggled, not clicked, so this leaves historyChoice as it was.
  rowButtons_[0]->setChecked(true);
}

}  // namespace grafyx
