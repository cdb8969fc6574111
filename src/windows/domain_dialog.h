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

  // Widths of the dialog, of its frame and of both edits; the controls follow.
  void SetDialogWidth(int width);
  void SetBevelWidth(int width);
  void SetEditWidths(int width);
  int BevelWidth() const { return bevelWidth_; }
  int EditWidths() const { return editWidth_; }

  QLabel* Label3 = nullptr;  // heading above the frame
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* Bevel1 = nullptr;

 private:
  void Layout();

  Program& program_;
  int dialogWidth_ = 243;
  int bevelWidth_ = 209;
  int editWidth_ = 121;
};

}  // namespace grafyx
