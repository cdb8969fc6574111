#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

class Program;

// The parameters dialog: six fields for a .. f.
class TParamDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TParamDlg(Program& program);

  QLabel* Label[6] = {};    // Label1 .. Label6: "a=" .. "f="
  QLineEdit* Edit[6] = {};  // Edit1 .. Edit6
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* Bevel1 = nullptr;

 private:
  Program& program_;
};

}  // namespace grafyx
