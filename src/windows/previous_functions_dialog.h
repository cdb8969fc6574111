#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace grafyx {

class Program;

// The Previous Functions dialog: five rows of the history, one radio button each.
class TFuncDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFuncDlg(Program& program);

  void RadioButtonClick(int row);  // RadioButton1Click .. RadioButton5Click

  QRadioButton* RadioButton[5] = {};  // RadioButton1 .. RadioButton5
  QLabel* Label[10] = {};             // Label1 .. Label10, two a row
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 private:
  Program& program_;
};

}  // namespace grafyx
