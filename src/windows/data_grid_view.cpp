#include "windows/data_grid_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "windows/data_table_model.h"

namespace grafyx {

namespace {

// The in-place editor: opening it is the grid's get-edit-text event, each change of its
// text the set-edit-text event, committing it the validate-entry event (the model's
// setData), and Escape puts the old text back.
class CellEditDelegate final : public QStyledItemDelegate {
 public:
  CellEditDelegate(DataTableModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    model_.BeginEdit(index);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFont(option.font);
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, editor,
            [this, cell](const QString& text) { model_.SetEditText(cell, text); });
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text) line->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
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
      if (enter || tab) {
        auto* editor = qobject_cast<QWidget*>(object);
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (enter && onCommittedByEnter) onCommittedByEnter();
        if (tab && onCommittedByTab) onCommittedByTab(key == Qt::Key_Tab);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  DataTableModel& model_;
};

constexpr int kColumnWidth = 70;
constexpr int kRowHeight = 25;
constexpr int kLabelWidth = 64;

}  // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent) {
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setFixedWidth(kLabelWidth);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionsClickable(false);
}

void DataGridView::SetTableModel(DataTableModel* model) {
  model_ = model;
  setModel(model);
  auto* delegate = new CellEditDelegate(*model, this);
  delegate->onCommittedByEnter = [this] { StepDown(); };
  delegate->onCommittedByTab = [this](bool forward) { StepAcross(forward); };
  setItemDelegate(delegate);
}

void DataGridView::SetCurrentCell(int col, int row) {
  if (model_ == nullptr) return;
  const QModelIndex cell = model_->index(row - 1, col - 1);
  if (!cell.isValid()) return;
  setCurrentIndex(cell);
  scrollTo(cell);
}

int DataGridView::CurrentColumn() const {
  const QModelIndex cell = currentIndex();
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
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  const bool fromEditor = focusWentToEditor_;
  focusWentToEditor_ = false;
  const Qt::FocusReason reason = event->reason();
  if (fromEditor || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (onEnter) onEnter();
}

// The focus has already moved when the grid hears of it: a cell editor of the grid's own
// keeps the focus inside the grid.
void DataGridView::focusOutEvent(QFocusEvent* event) {
  const QWidget* next = QApplication::focusWidget();
  focusWentToEditor_ = next != nullptr && next != this && isAncestorOf(next);
  QTableView::focusOutEvent(event);
}

void DataGridView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && state() != QAbstractItemView::EditingState) {
    StepDown();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

QModelIndex DataGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (action == MoveDown && model_ != nullptr && current.isValid() &&
      current.row() == model_->rowCount() - 1) {
    model_->AddRow();
  }
  return QTableView::moveCursor(action, modifiers);
}

void DataGridView::StepDown() {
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
  if (model_ != nullptr) model_->SetCurrentItem(current);
}

void DataGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  switch (hint) {
    case QAbstractItemDelegate::RevertModelCache:
      if (model_ != nullptr) model_->CancelEdit(currentIndex());
      QTableView::closeEditor(editor, hint);
      return;
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
      // Tab is not a grid key: it moves the focus on.
      QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
      focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
      return;
    default: QTableView::closeEditor(editor, hint); return;
  }
}

}  // namespace grafyx
