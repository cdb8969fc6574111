#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace grafyx {

// Rows joined into the text of a listing box. Each text block holds a run of rows
// parted by line separators: a document of tens of thousands of blocks takes many
// times longer to build than one of a few hundred, and the box shows the same lines.
class ListingText {
 public:
  // Room for `characters` in all, so that the text grows without copies.
  void Reserve(qsizetype characters) { text_.reserve(characters); }
  void Add(const std::string& row);
  void Add(const QString& row);
  bool IsEmpty() const { return rows_ == 0; }
  const QString& Text() const { return text_; }

  static constexpr int kRowsPerBlock = 32;

 private:
  void Part();
  QString text_;
  int rows_ = 0;
};

// The text box of a listing window: rows of plain text, both scroll bars, no wrapping.
class ListingBox final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ListingBox(QWidget* parent);

  // Replaces the text with `rows`, one line each, in one call: a listing of tens of
  // thousands of rows would take far longer appended line by line.
  void SetRows(const std::vector<std::string>& rows);
  void SetRows(const ListingText& rows);
  // Adds the rows after the last line, as lines of their own.
  void AppendRows(const ListingText& rows);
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

 protected:
  // A triple click selects the line under the pointer, and a drag after it whole lines.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QTextCursor LineAt(const QPoint& position) const;
  bool IsTripleClick(const QMouseEvent& event) const;
  void SelectKeepingTheView(const std::function<void()>& handle, const QTextCursor& lines);

  QPoint doubleClickAt_;
  qint64 doubleClickTime_ = -1;
  QTextCursor tripleClickLine_;  // the line a triple click selected while its drag lasts
};

}  // namespace grafyx
