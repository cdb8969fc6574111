#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

class Program;

// The one-line entry dialog for functions and numbers.
class TChange1Dlg : public QDialog {
  Q_OBJECT

 public:
  explicit TChange1Dlg(Program& program);

  QLabel* Label1 = nullptr;  // prompt above the edit
  QLabel* Label2 = nullptr;  // prompt left of the edit
  QLineEdit* Edit1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 private:
  Program& program_;
};

}  // namespace grafyx
