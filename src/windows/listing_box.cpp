/*
 * Builds listing text and shows it in a plain-text box. ListingText joins rows with line
 * separators inside a block and puts a newline after every 32nd row, so the document has few
 * blocks. ListingLayout counts a block's lines from its separators before the block is laid out,
 * so the scroll bar has the right range at once. ListingBox loads, appends, reads back, cuts and
 * copies rows, and adds triple-click line selection: mouseDoubleClickEvent records the time and
 * place, mousePressEvent recognises the third click, and mouseMoveEvent extends the selection by
 * whole lines until mouseReleaseEvent ends the drag.
 */
#include "windows/listing_box.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace grafyx {

namespace {

// The plain-text layout counts one line for every block it has not laid out yet; here
// a block holds a run of rows, so the count comes from its line separators instead,
// and the scroll bar spans every row from the start.
class ListingLayout final : public QPlainTextDocumentLayout {
 public:
  explicit ListingLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

 protected:
  // The base update runs first; then the blocks are walked from the changed position up to the
  // block that holds the end of the added text.
  void documentChanged(int from, int charsRemoved, int charsAdded) override {
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    const QTextBlock last = document()->findBlock(from + charsAdded);
    bool counted = false;
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
      // A block of 32 rows holds 31 separators, so it counts 32 lines. Blocks already laid out
      // keep the layout's own count.
      if (block.isVisible() && block.layout()->lineCount() == 0) {
        const int lines = static_cast<int>(block.text().count(QChar::LineSeparator)) + 1;
        if (block.lineCount() != lines) {
          block.setLineCount(lines);
          counted = true;
        }
      }
      if (block == last) break;
    }
    // The size signal goes out only when a count changed, so that the scroll bar's range follows.
    if (counted) Q_EMIT documentSizeChanged(documentSize());
  }
};

}  // namespace

void ListingText::Part() {
  // Nothing goes before the first row. After that, the number of rows so far picks the separator:
  // adding row 33 sees rows_ at 32 and writes a newline, which starts a new block; other rows get
  // a line separator inside the block.
  if (rows_ == 0) return;
  text_ += rows_ % kRowsPerBlock == 0 ? QChar(QLatin1Char('\n')) : QChar(QChar::LineSeparator);
}

// Rows of numbers are plain ASCII, which needs no decoding; any other row is UTF-8.
void ListingText::Add(const std::string& row) {
  Part();
  const auto size = static_cast<qsizetype>(row.size());
  // If every byte is below 0x80, reading the row as Latin-1 gives the same characters as UTF-8
  // without decoding.
  const bool ascii = std::all_of(row.begin(), row.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    text_ += QLatin1StringView(row.data(), size);
  } else {
    text_ += QString::fromUtf8(row.data(), size);
  }
  ++rows_;
}

void ListingText::Add(const QString& row) {
  Part();
  text_ += row;
  ++rows_;
}

// A new document owned by the box takes the default document's margin, so the text sits where it
// did, and gets ListingLayout before it is installed.
ListingBox::ListingBox(QWidget* parent) : QPlainTextEdit(parent) {
  auto* document = new QTextDocument(this);
  document->setDocumentMargin(this->document()->documentMargin());
  document->setDocumentLayout(new ListingLayout(document));
  setDocument(document);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(14);
  setFont(mono);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListingBox::SetRows(const std::vector<std::string>& rows) {
  ListingText text;
  qsizetype characters = 0;
  // Each row gets one extra character for its separator, so Reserve covers the whole text.
  for (const std::string& row : rows) characters += static_cast<qsizetype>(row.size()) + 1;
  text.Reserve(characters);
  for (const std::string& row : rows) text.Add(row);
  SetRows(text);
}

void ListingBox::SetRows(const ListingText& rows) {
  setPlainText(rows.Text());
}

void ListingBox::AppendRows(const ListingText& rows) {
  // appendPlainText starts a new paragraph, so the rows begin on a line of their own.
  appendPlainText(rows.Text());
}

void ListingBox::ClearRows() {
  clear();
}

QStringList ListingBox::Lines() const {
  const QString text = toPlainText();
  // An empty box gives no lines rather than one empty line.
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n'));
}

void ListingBox::MoveToStart() {
  moveCursor(QTextCursor::Start);
  ensureCursorVisible();
}

int ListingBox::TextIndent() const {
  return frameWidth() + static_cast<int>(document()->documentMargin());
}

void ListingBox::CutSelection() {
  if (!textCursor().hasSelection()) return;
  // Cut does nothing on a read-only box, so read-only is lifted just for the cut; the box is
  // read-only afterwards either way.
  setReadOnly(false);
  cut();
  setReadOnly(true);
}

void ListingBox::CopySelection() {
  if (textCursor().hasSelection()) copy();
}

QTextCursor ListingBox::LineAt(const QPoint& position) const {
  QTextCursor line = cursorForPosition(position);
  // The cursor spans from the start to the end of the line under the point; the line break is not
  // included.
  line.movePosition(QTextCursor::StartOfLine);
  line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  return line;
}

bool ListingBox::IsTripleClick(const QMouseEvent& event) const {
  // A triple click is a left press that comes within the double-click interval and the drag
  // distance of the last double click. A doubleClickTime_ of -1 means no double click is pending.
  return doubleClickTime_ >= 0 && event.button() == Qt::LeftButton &&
         static_cast<qint64>(event.timestamp()) - doubleClickTime_ <
             QApplication::doubleClickInterval() &&
         (event.position().toPoint() - doubleClickAt_).manhattanLength() <
             QApplication::startDragDistance();
}

void ListingBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  doubleClickAt_ = event->position().toPoint();
  // Recorded after the base handler has selected the word.
  doubleClickTime_ = static_cast<qint64>(event->timestamp());
}

void ListingBox::mousePressEvent(QMouseEvent* event) {
  const bool tripleClick = IsTripleClick(*event);
  // Any press ends the pending double click and any earlier line drag.
  doubleClickTime_ = -1;
  tripleClickLine_ = QTextCursor();
  if (!tripleClick) {
    QPlainTextEdit::mousePressEvent(event);
    return;
  }
  const QTextCursor line = LineAt(event->position().toPoint());
  // The toolkit's own press still runs; its selection and scrolling are then replaced by the line.
  SelectKeepingTheView([&] { QPlainTextEdit::mousePressEvent(event); }, line);
  tripleClickLine_ = line;
}

// The toolkit selects a whole block of rows and scrolls to its end; the view stays
// where it was and the selection becomes `lines`.
void ListingBox::SelectKeepingTheView(const std::function<void()>& handle,
                                      const QTextCursor& lines) {
  // The scroll positions are saved before the toolkit's handler runs and restored after it; then
  // the selection is set.
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  handle();
  verticalScrollBar()->setValue(top);
  horizontalScrollBar()->setValue(left);
  setTextCursor(lines);
}

// Past the first line the selection takes whole lines, the first one always with it.
void ListingBox::mouseMoveEvent(QMouseEvent* event) {
  if (tripleClickLine_.isNull() || !(event->buttons() & Qt::LeftButton)) {
    QPlainTextEdit::mouseMoveEvent(event);
    return;
  }
  const int to = cursorForPosition(event->position().toPoint()).position();
  const int start = tripleClickLine_.selectionStart();
  const int end = tripleClickLine_.selectionEnd();
  QTextCursor lines(document());
  // Pointer inside the first line: just that line. Before it: from the line's end back to the
  // start of the pointer's line. After it: from the line's start through the end of the pointer's
  // line, including its line break, so only whole lines are taken.
  if (start <= to && to <= end) {
    lines = tripleClickLine_;
  } else if (to < start) {
    lines.setPosition(end);
    lines.setPosition(to, QTextCursor::KeepAnchor);
    lines.movePosition(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
  } else {
    lines.setPosition(start);
    lines.setPosition(to, QTextCursor::KeepAnchor);
    lines.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    lines.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  }
  SelectKeepingTheView([&] { QPlainTextEdit::mouseMoveEvent(event); }, lines);
}

void ListingBox::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // Releasing the left button ends the line drag; the double-click record stays until the next
  // press.
  if (event->button() == Qt::LeftButton) tripleClickLine_ = QTextCursor();
}

}  // namespace grafyx
