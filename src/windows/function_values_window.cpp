/*
 * Runs the function-values listing. Rows added between ClearRows and FinishRows are kept as
 * ValueRow numbers in pending_ and become text only in WriteRows. WriteRows runs on a show, on
 * FlushRows while visible, and from Lines. cleared_ decides whether that write replaces the text
 * box's contents or appends to them. rowsKept_ caps one listing at kMaxRows and counts the rest
 * for a closing note. The menu actions are stored by ListingCommand so handlers can be connected
 * to them afterwards.
 */
#include "windows/function_values_window.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/number_format.h"
#include "windows/companion_window.h"
#include "windows/listing_box.h"

namespace grafyx {

FunctionValuesWindow::FunctionValuesWindow() {
  setObjectName(QStringLiteral("FuncList"));
  setWindowTitle(QStringLiteral("Function Values"));
  resize(460, 520);
  LeaveGraphPartsInSight(*this);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(14);
  heading_ = new QLabel(central);
  heading_->setObjectName(QStringLiteral("Label1"));
  heading_->setFont(mono);
  rows_ = new ListingBox(central);
  rows_->setObjectName(QStringLiteral("Values"));
  // This placeholder stays until a write following ClearRows replaces the box's text.
  rows_->setPlainText(QStringLiteral("Values"));
  rows_->setAccessibleName(QStringLiteral("Function values"));
  layout->addWidget(heading_);
  layout->addWidget(rows_);
  setCentralWidget(central);

  QMenuBar* bar = menuBar();
  // Keeps the menu bar inside this window even on desktops with a global menu bar.
  bar->setNativeMenuBar(false);
  // items_ is filled only here, so only the six commands kept below can be connected.
  auto keep = [this](ListingCommand command, QAction* item, const char* name) {
    item->setObjectName(QString::fromUtf8(name));
    items_[command] = item;
  };
  keep(ListingCommand::Print, bar->addAction(QStringLiteral("&Print")), "Print1");
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->menuAction()->setObjectName(QStringLiteral("Edit1"));
  keep(ListingCommand::Cut, edit->addAction(QStringLiteral("Cu&t")), "Cut1");
  keep(ListingCommand::Copy, edit->addAction(QStringLiteral("&Copy")), "Copy1");
  keep(ListingCommand::SaveAs, bar->addAction(QStringLiteral("Save&As")), "SaveAs1");
  keep(ListingCommand::Save, bar->addAction(QStringLiteral("&Save")), "Save1");
  keep(ListingCommand::Exit, bar->addAction(QStringLiteral("E&xit")), "Exit1");
}

void FunctionValuesWindow::OnCommand(ListingCommand command, std::function<void()> handler) {
  // items_.at throws std::out_of_range for a command with no stored item. Each call adds another
  // connection, so calling it twice for a command runs both handlers.
  connect(items_.at(command), &QAction::triggered, this,
          [handler = std::move(handler)] { handler(); });
}

void FunctionValuesWindow::ClearRows() {
  pending_.clear();
  leftOutNote_.clear();
  // cleared_ makes the next WriteRows replace the box's text even with no rows at all, so an empty
  // listing still blanks the box.
  cleared_ = true;
  rowsKept_ = 0;
  rowsLeftOut_ = 0;
}

void FunctionValuesWindow::AddRow(const ValueRow& row) {
  // Rows past the cap are only counted, never stored. For example, 100005 rows keep 100000 and
  // leave 5 for the note.
  if (rowsKept_ >= kMaxRows) {
    ++rowsLeftOut_;
    return;
  }
  ++rowsKept_;
  pending_.push_back(row);
}

void FunctionValuesWindow::FinishRows() {
  if (rowsLeftOut_ != 0) {
    leftOutNote_ = QStringLiteral("(%1 more rows were left out of this listing)").arg(rowsLeftOut_);
    // Reset so that a second FinishRows does not build the same note again.
    rowsLeftOut_ = 0;
  }
  FlushRows();
}

void FunctionValuesWindow::FlushRows() {
  // A hidden window keeps everything pending; showEvent writes it on the next show.
  if (isVisible()) WriteRows();
}

void FunctionValuesWindow::showEvent(QShowEvent* event) {
  // The rows held while hidden are written before the base class handles the show.
  WriteRows();
  QMainWindow::showEvent(event);
}

// The pending rows as one text, with the decimal separator the system has now.
ListingText FunctionValuesWindow::PendingText() const {
  const char separator = LocalDecimalSeparator();
  ListingText text;
  text.Reserve(static_cast<qsizetype>(pending_.size()) * 40 + leftOutNote_.size());
  for (const ValueRow& row : pending_) text.Add(FormatRow(row, separator));
  if (!leftOutNote_.isEmpty()) text.Add(leftOutNote_);
  return text;
}

void FunctionValuesWindow::WriteRows() {
  // Returns early when there is nothing to write and no pending replacement.
  if (!cleared_ && pending_.empty() && leftOutNote_.isEmpty()) return;
  if (cleared_) {
    rows_->SetRows(PendingText());
  } else {
    rows_->AppendRows(PendingText());
  }
  // Afterwards the buffers are empty and cleared_ is false, so later writes append.
  pending_.clear();
  leftOutNote_.clear();
  cleared_ = false;
}

QStringList FunctionValuesWindow::Lines() {
  // Writing first makes the box's text current even while the window is hidden.
  WriteRows();
  // An empty box yields a list with one empty string.
  return rows_->toPlainText().split('\n');
}

QPlainTextEdit& FunctionValuesWindow::TextBox() {
  return *rows_;
}

void FunctionValuesWindow::SetHeading(const QString& text) {
  heading_->setText(text);
}

}  // namespace grafyx
