/*
 * Gives index-checked access to a subclass's line edits: at() throws std::out_of_range outside
 * 0..size-1, and selecting focuses the entry before selecting all of its text.
 */
#include "windows/number_entries_dialog.h"

#include <QLineEdit>

namespace grafyx {

void NumberEntriesDialog::SetEntry(int index, const QString& text) {
  entries_.at(index)->setText(text);
}

QString NumberEntriesDialog::Entry(int index) const {
  return entries_.at(index)->text();
}

void NumberEntriesDialog::SelectFirstEntry() {
  SelectEntry(0);
}

void NumberEntriesDialog::SelectEntry(int index) {
  entries_.at(index)->setFocus();
  entries_.at(index)->selectAll();
}

}  // namespace grafyx
