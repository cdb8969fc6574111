#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

class Program;

// The axes bounds dialog: four fields for the world bounds.
class TAxesDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAxesDlg(Program& program);

  QLabel* Label[4] = {};    // Label1 .. Label4: "Min x =", "Max x =", "Min y =", "Max y ="
  QLineEdit* Edit[4] = {};  // Edit1 .. Edit4
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* Bevel1 = nullptr;

 private:
  Program& program_;
};

}  // namespace grafyx
