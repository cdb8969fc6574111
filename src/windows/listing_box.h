#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

namespace grafyx {

// The text box of a listing window: rows of plain text, both scroll bars, no wrapping.
class ListingBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ListingBox(QWidget* parent);

  // Replaces the text with `rows`, one line each, in one call: a listing of tens of
  // thousands of rows would take far longer appended line by line.
  void SetRows(const std::vector<std::string>& rows);
  void ClearRows();
  // Every line of the text; an empty box has none.
  QStringList Lines() const;
  // Puts the text cursor at the start of the text and scrolls there.
  void MoveToStart();
  // How far the first column of text stands from the box's left edge, so that a
  // heading above can line up with it.
  int TextIndent() const;

  // Cut works on a selection of at least one character and leaves the box read-only;
  // Copy puts the selection on the clipboard. Without a selection neither does anything.
  void CutSelection();
  void CopySelection();
};

}  // namespace grafyx
