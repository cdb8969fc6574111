/*
 * The grid view connects a line-edit delegate to DataTableModel, so opening an editor, typing into
 * it and committing it reach the model in that order through BeginEdit, SetEditText and setData.
 * Each column starts at the width of the widest twelve-character form, and never less than 70
 * pixels. It only grows when a changed item needs more room. Enter and Tab in the editor commit
 * the edit and then move the cursor through StepDown or StepAcross, and moveCursor adds a row to
 * the model when the cursor moves down from the last row. The focus handlers remember whether the
 * focus left for the grid's own editor, so that onEnter fires only when the focus really enters
 * the grid.
 */
#include "windows/data_grid_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "windows/data_table_model.h"

namespace grafyx {

namespace {

// The in-place editor: opening it is the grid's get-edit-text event, each change of its
// text the set-edit-text event, committing it the validate-entry event (the model's
// setData), and Escape puts the old text back.
class CellEditDelegate final : public QStyledItemDelegate {
 public:
  // The model is held by reference, so it must outlive the delegate.
  CellEditDelegate(DataTableModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    // BeginEdit runs before the editor exists, so the model saves the cell's text before any
    // keystroke overwrites it; CancelEdit later restores that saved text.
    model_.BeginEdit(index);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFont(option.font);
    // A persistent index follows the cell if rows change while the editor is open, for example
    // when AddRow runs.
    const QPersistentModelIndex cell(index);
    // textEdited fires only for the user's own edits, not for setText, so setEditorData never
    // echoes text back into the cell. Because the editor is the context object, the connection
    // dies with the editor.
    connect(editor, &QLineEdit::textEdited, editor,
            [this, cell](const QString& text) { model_.SetEditText(cell, text); });
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Setting the same text again would move the editor's cursor to the end; the comparison leaves
    // the cursor where the user put it.
    if (line->text() != text) line->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    // The editor's raw text goes to the model, which commits it through its guard.
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
  }

  // Enter commits the edit at once and moves the cursor down one row; Tab and Shift+Tab
  // commit it and move the cursor along the row.
  std::function<void()> onCommittedByEnter;
  std::function<void(bool forward)> onCommittedByTab;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
      const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
      // The edit is committed and the editor closed with NoHint, so the view moves nothing by
      // itself. The callbacks then move the cursor, and returning true keeps the view from
      // handling the key a second time.
      if (enter || tab) {
        auto* editor = qobject_cast<QWidget*>(object);
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (enter && onCommittedByEnter) onCommittedByEnter();
        // Key_Tab moves forward; Key_Backtab (Shift+Tab) moves back.
        if (tab && onCommittedByTab) onCommittedByTab(key == Qt::Key_Tab);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  DataTableModel& model_;
};

// These are pixel sizes: the narrowest a column may be, the fixed row height and the width of the
// row-label column.
constexpr int kColumnWidth = 70;
constexpr int kRowHeight = 25;
constexpr int kLabelWidth = 64;
// The widest twelve-character forms of a value: digits are the widest characters.
const char* const kWidestCellForms[] = {"0000000.0000", "-000000.0000"};

}  // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent) {
  // With this off, Tab leaves the grid for the next control instead of moving between cells.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Typing any key on the current cell opens its editor.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setFixedWidth(kLabelWidth);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionsClickable(false);
  // No model is set yet, so only the default widths are set; WidenColumnsFor is skipped while
  // model_ is null.
  SizeColumnsToCellForms();
}

// The width a column needs to show the text of a cell whole, measured as the grid's
// items measure themselves, with the grid line beside it.
int DataGridView::ColumnWidthFor(const QString& text) const {
  // The option is filled as the view fills it for its own items, so the measured width matches how
  // a cell is painted.
  QStyleOptionViewItem item;
  initViewItemOption(&item);
  item.text = text;
  item.features |= QStyleOptionViewItem::HasDisplay;
  const int gridLine = showGrid() ? 1 : 0;
  return style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), this).width() +
         gridLine;
}

// A column shows any value in its twelve-character form whole.
void DataGridView::SizeColumnsToCellForms() {
  // The search starts at 70, so a small font never makes columns narrower than that.
  int width = kColumnWidth;
  for (const char* form : kWidestCellForms) {
    width = std::max(width, ColumnWidthFor(QString::fromLatin1(form)));
  }
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < horizontalHeader()->count(); ++c) setColumnWidth(c, width);
  // With no rows, the last row is -1 and the loop does nothing.
  if (model_ != nullptr) WidenColumnsFor(0, model_->rowCount() - 1, 0, model_->columnCount() - 1);
}

// A value that needs more than twelve characters is written in full: its column widens.
void DataGridView::WidenColumnsFor(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  // Each column's width starts from its current value and never shrinks. For example, a 70-pixel
  // column with a value that measures 95 becomes 95.
  for (int c = firstColumn; c <= lastColumn; ++c) {
    int width = columnWidth(c);
    for (int r = firstRow; r <= lastRow; ++r) {
      width = std::max(width, ColumnWidthFor(model_->index(r, c).data().toString()));
    }
    if (width != columnWidth(c)) setColumnWidth(c, width);
  }
}

void DataGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
  // The changed range is checked after the base has handled it. Invalid corners are skipped.
  QTableView::dataChanged(topLeft, bottomRight, roles);
  if (model_ != nullptr && topLeft.isValid() && bottomRight.isValid()) {
    WidenColumnsFor(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
  }
}

// The columns start again at the width of the twelve-character forms.
void DataGridView::reset() {
  // A reset follows Reload when the row count changes: widths drop back to the base size, then
  // widen again for the current contents.
  QTableView::reset();
  SizeColumnsToCellForms();
}

void DataGridView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // A new font or style changes every measured width, so the columns are sized again.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    SizeColumnsToCellForms();
  }
}

// The model is dereferenced here, so it must not be null.
void DataGridView::SetTableModel(DataTableModel* model) {
  model_ = model;
  setModel(model);
  auto* delegate = new CellEditDelegate(*model, this);
  // These run after the editor has closed, so the cursor moves from a cell that is no longer being
  // edited.
  delegate->onCommittedByEnter = [this] { StepDown(); };
  delegate->onCommittedByTab = [this](bool forward) { StepAcross(forward); };
  setItemDelegate(delegate);
}

void DataGridView::SetCurrentCell(int col, int row) {
  if (model_ == nullptr) return;
  // Converts to 0-based: cell (1, 1) becomes index (0, 0). Coordinates outside the table give an
  // invalid index, which is ignored.
  const QModelIndex cell = model_->index(row - 1, col - 1);
  if (!cell.isValid()) return;
  setCurrentIndex(cell);
  scrollTo(cell);
}

int DataGridView::CurrentColumn() const {
  const QModelIndex cell = currentIndex();
  // With no current cell, the grid reports column and row 1.
  return cell.isValid() ? cell.column() + 1 : 1;
}

int DataGridView::CurrentRow() const {
  const QModelIndex cell = currentIndex();
  return cell.isValid() ? cell.row() + 1 : 1;
}

void DataGridView::FinishEdit() {
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr) return;
  // Committing before closing makes sure the text reaches setData; closing first would discard it.
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The flag is read and cleared on every focus-in, so only the focus-in right after the editor
  // closes is skipped.
  const bool fromEditor = focusWentToEditor_;
  focusWentToEditor_ = false;
  const Qt::FocusReason reason = event->reason();
  // Reactivating the window or closing a popup gives the focus back without entering the grid.
  if (fromEditor || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (onEnter) onEnter();
}

// The focus has already moved when the grid hears of it: a cell editor of the grid's own
// keeps the focus inside the grid.
void DataGridView::focusOutEvent(QFocusEvent* event) {
  // QApplication::focusWidget already names the new widget. Cell editors are children of the
  // viewport, so isAncestorOf finds them.
  const QWidget* next = QApplication::focusWidget();
  focusWentToEditor_ = next != nullptr && next != this && isAncestorOf(next);
  QTableView::focusOutEvent(event);
}

void DataGridView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // While an editor is open, the delegate's filter handles Enter instead.
  if (enter && state() != QAbstractItemView::EditingState) {
    StepDown();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

QModelIndex DataGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  // The row is added before the base call, so the base finds a row below. With 20 rows and the
  // cursor on row 19 (0-based), AddRow makes 21 rows and the base returns row 20. The Down arrow
  // comes through here too.
  if (action == MoveDown && model_ != nullptr && current.isValid() &&
      current.row() == model_->rowCount() - 1) {
    model_->AddRow();
  }
  return QTableView::moveCursor(action, modifiers);
}

void DataGridView::StepDown() {
  // Going through moveCursor means Enter on the last row also adds a row.
  const QModelIndex next = moveCursor(QAbstractItemView::MoveDown, Qt::NoModifier);
  if (next.isValid()) {
    setCurrentIndex(next);
    scrollTo(next);
  }
}

void DataGridView::StepAcross(bool forward) {
  const QModelIndex next = moveCursor(forward ? MoveRight : MoveLeft, Qt::NoModifier);
  if (next.isValid()) {
    setCurrentIndex(next);
    scrollTo(next);
  }
}

void DataGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The model highlights the new current row and the headers of its row and column.
  if (model_ != nullptr) model_->SetCurrentItem(current);
}

void DataGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  switch (hint) {
    // Escape closes with this hint. Every keystroke was already written into the cell, so the
    // model must restore the text saved by BeginEdit.
    case QAbstractItemDelegate::RevertModelCache:
      if (model_ != nullptr) model_->CancelEdit(currentIndex());
      QTableView::closeEditor(editor, hint);
      return;
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
      // Tab is not a grid key: it moves the focus on.
      QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
      // The editor closes without moving to another cell; the focus then moves to the next or
      // previous control.
      focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
      return;
    default: QTableView::closeEditor(editor, hint); return;
  }
}

}  // namespace grafyx
