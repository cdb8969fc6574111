#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

class Program;

// The two-field dialog: the domain, the axis captions, and the parametric editor.
class TDomainDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDomainDlg(Program& program);

  QLabel* Label3 = nullptr;  // heading above the frame
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* Bevel1 = nullptr;

 private:
  Program& program_;
};

}  // namespace grafyx
