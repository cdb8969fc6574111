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

  // The width of the dialog and of its edit; the controls follow.
  void SetDialogWidth(int width);
  void SetEditWidth(int width);
  int EditWidth() const { return editWidth_; }

  QLabel* Label1 = nullptr;  // prompt above the edit
  QLabel* Label2 = nullptr;  // prompt left of the edit
  QLineEdit* Edit1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 private:
  void Layout();

  Program& program_;
  int dialogWidth_ = 321;
  int editWidth_ = 297;
};

}  // namespace grafyx
