#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

// The parameters dialog: six entries for a .. f.
class ParametersDialog : public QDialog {
  Q_OBJECT

 public:
  ParametersDialog();

  static constexpr int kEntries = 6;
  void SetEntry(int index, const QString& text);
  QString Entry(int index) const;
  // Puts the cursor in the first entry with its text selected.
  void SelectFirstEntry();
  // Puts the cursor in entry `index` with its text selected, so that typing replaces it.
  void SelectEntry(int index);

 private:
  std::array<QLabel*, kEntries> prompts_{};
  std::array<QLineEdit*, kEntries> entries_{};
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QFrame* frame_ = nullptr;
};

}  // namespace grafyx
