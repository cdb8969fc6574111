#pragma once

#include <QDialog>
#include <vector>

class QLineEdit;

namespace grafyx {

// A dialog of numbered entries (the axes bounds, the parameters): the reading and
// selecting the settings commands do, shared by both.
class NumberEntriesDialog : public QDialog {
 public:
  void SetEntry(int index, const QString& text);
  QString Entry(int index) const;
  // Puts the cursor in the first entry with its text selected.
  void SelectFirstEntry();
  // Puts the cursor in entry `index` with its text selected, so that typing replaces it.
  void SelectEntry(int index);

 protected:
  explicit NumberEntriesDialog(int entries) : entries_(entries, nullptr) {}
  std::vector<QLineEdit*> entries_;  // created by the dialog, owned by Qt
};

}  // namespace grafyx
