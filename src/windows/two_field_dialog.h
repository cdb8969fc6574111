#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

// The two-field dialog: the domain, the axis captions, and the parametric editor. A
// heading on top, two prompted entries inside a frame, OK and Cancel.
class TwoFieldDialog final : public QDialog {
  Q_OBJECT

 public:
  TwoFieldDialog();

  void SetHeading(const QString& text);
  void SetPrompts(const QString& first, const QString& second);
  void SetEntries(const QString& first, const QString& second);
  QString FirstEntry() const;
  QString SecondEntry() const;
  // Puts the cursor in the first entry with its text selected.
  void SelectFirstEntry();
  // Puts the cursor in the second entry with its text selected.
  void SelectSecondEntry();
  // Selects the second entry's text as well, then the first as above.
  void SelectBothEntries();

  // Widths of the dialog, of its frame and of both entries; the controls follow.
  void SetDialogWidth(int width);
  void SetBevelWidth(int width);
  void SetEditWidths(int width);
  int BevelWidth() const { return bevelWidth_; }
  int EditWidths() const { return editWidth_; }

 private:
  void Layout();
  void NameEntries();

  QLabel* heading_ = nullptr;
  QLabel* firstPrompt_ = nullptr;
  QLineEdit* firstEntry_ = nullptr;
  QLabel* secondPrompt_ = nullptr;
  QLineEdit* secondEntry_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QFrame* frame_ = nullptr;
  int dialogWidth_ = 243;
  int bevelWidth_ = 209;
  int editWidth_ = 121;
};

}  // namespace grafyx
