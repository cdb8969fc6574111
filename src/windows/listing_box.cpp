#include "windows/listing_box.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

namespace grafyx {

ListingBox::ListingBox(QWidget* parent) : QPlainTextEdit(parent) {
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(14);
  setFont(mono);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListingBox::SetRows(const std::vector<std::string>& rows) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(rows.size()));
  for (const std::string& row : rows) lines.append(QString::fromStdString(row));
  setPlainText(lines.join(QLatin1Char('\n')));
}

void ListingBox::ClearRows() {
  clear();
}

QStringList ListingBox::Lines() const {
  const QString text = toPlainText();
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
  setReadOnly(false);
  cut();
  setReadOnly(true);
}

void ListingBox::CopySelection() {
  if (textCursor().hasSelection()) copy();
}

}  // namespace grafyx
