#include "windows/listing_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <string>
#include <vector>

namespace grafyx {
namespace {

// Rows of plain ASCII, with one in UTF-8 now and then.
std::vector<std::string> NumberedRows(int count) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back((i % 50 == 7 ? "r\xC3\xB6w " : "row ") + std::to_string(i));
  }
  return rows;
}

QStringList Texts(const std::vector<std::string>& rows) {
  QStringList texts;
  for (const std::string& row : rows) texts.append(QString::fromStdString(row));
  return texts;
}

// The text of the line at a point of the box's text area.
QString LineAt(const ListingBox& box, QPoint point) {
  QTextCursor line = box.cursorForPosition(point);
  line.movePosition(QTextCursor::StartOfLine);
  line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  return line.selectedText();
}

// The vertical scroll bar steps line by line over every row, from the first rows set
// to the last appended; the lines and the text are the rows, whatever their number.
TEST(ListingBox, ScrollsLineByLineOverEveryRow) {
  const struct {
    int set, appended;
  } cases[] = {{3, 0}, {40, 0}, {64, 1}, {65, 0}, {200, 130}, {5000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    ListingBox box(nullptr);
    box.resize(400, 300);
    box.show();
    const std::vector<std::string> all = NumberedRows(c.set + c.appended);
    box.SetRows(std::vector<std::string>(all.begin(), all.begin() + c.set));
    if (c.appended > 0) {
      ListingText more;
      for (auto row = all.begin() + c.set; row != all.end(); ++row) more.Add(*row);
      box.AppendRows(more);
    }
    QApplication::processEvents();
    EXPECT_EQ(box.Lines(), Texts(all));
    EXPECT_EQ(box.toPlainText(), Texts(all).join('\n'));

    QScrollBar& bar = *box.verticalScrollBar();
    const int total = static_cast<int>(all.size());
    if (total <= bar.pageStep()) {
      EXPECT_EQ(bar.maximum(), 0);
      continue;
    }
    EXPECT_EQ(bar.maximum() + bar.pageStep(), total) << "one step for each line";
    for (const int value : {bar.maximum(), bar.maximum() / 2 + 1}) {
      bar.setValue(value);
      QApplication::processEvents();
      EXPECT_EQ(LineAt(box, QPoint(5, 5)).toStdString(), all[value]);
    }
  }
}

// Mouse events straight to the text area, with times a double click apart or less.
class Mouse {
 public:
  explicit Mouse(ListingBox& box) : box_(box) {}
  void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    time_ += 10;
    QMouseEvent event(type, at, box_.viewport()->mapToGlobal(at), Qt::LeftButton, held,
                      Qt::NoModifier);
    event.setTimestamp(time_);
    QApplication::sendEvent(box_.viewport(), &event);
  }
  void TripleClickAndHold(QPoint at) {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
  }

 private:
  ListingBox& box_;
  quint64 time_ = 1000;
};

// A triple click selects the one line under the pointer; dragging on takes whole
// lines, down to the one under the pointer and its line break, or up from it.
TEST(ListingBox, ATripleClickSelectsALineAndADragWholeLines) {
  ListingBox box(nullptr);
  box.resize(400, 300);
  box.show();
  const std::vector<std::string> rows = NumberedRows(300);
  box.SetRows(rows);
  auto rowPoint = [&](int row) {
    QTextCursor start(box.document());
    start.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, row);
    return box.cursorRect(start).center() + QPoint(12, 0);
  };
  auto text = [&](int first, int last) {
    QStringList lines;
    for (int i = first; i <= last; ++i) lines.append(QString::fromStdString(rows[i]));
    return lines.join('\n').toStdString();
  };
  auto selected = [&] {
    QString s = box.textCursor().selectedText();
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return s.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).toStdString();
  };
  const struct {
    int clicked, draggedTo;
    std::string expected;
  } cases[] = {
      {63, 63, text(63, 63)},
      {62, 65, text(62, 65) + "\n"},  // across the end of a block of rows
      {66, 61, text(61, 66)},
      {70, 71, text(70, 71) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicked);
    box.verticalScrollBar()->setValue(60);
    QApplication::processEvents();
    Mouse mouse(box);
    mouse.TripleClickAndHold(rowPoint(c.clicked));
    EXPECT_EQ(selected(), text(c.clicked, c.clicked)) << "the line alone";
    mouse.Send(QEvent::MouseMove, rowPoint(c.draggedTo), Qt::LeftButton);
    mouse.Send(QEvent::MouseButtonRelease, rowPoint(c.draggedTo), Qt::NoButton);
    EXPECT_EQ(selected(), c.expected);
  }
}

}  // namespace
}  // namespace grafyx
