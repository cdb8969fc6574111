#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

// The one-line entry dialog for functions, numbers and the title: a heading across the
// top, a short prompt left of the entry, OK and Cancel.
class EntryDialog final : public QDialog {
  Q_OBJECT

 public:
  EntryDialog();

  void SetHeading(const QString& text);
  void SetPrompt(const QString& text);
  void SetEntry(const QString& text);
  QString Entry() const;
  // Puts the cursor in the entry with its text selected, so that typing replaces it.
  void SelectEntry();

  // The width of the dialog and of its entry; the controls follow.
  void SetDialogWidth(int width);
  void SetEditWidth(int width);
  int EditWidth() const { return editWidth_; }
  // Moves the entry to x = `left`, or further when `prompt` needs the room, and narrows
  // it to stay inside the dialog; the prompt gets the room before it.
  void PlaceEntryAfterPrompt(int left, const QString& prompt);
  void MoveEntryTo(int left);

 private:
  void Layout();
  void NameEntry();

  QLabel* heading_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* entry_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  int dialogWidth_ = 321;
  int editWidth_ = 297;
};

}  // namespace grafyx
