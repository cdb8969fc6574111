#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grafyx {

// The axes bounds dialog: four entries for the world bounds, "Min x =" .. "Max y =".
class AxesDialog : public QDialog {
  Q_OBJECT

 public:
  AxesDialog();

  static constexpr int kEntries = 4;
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
