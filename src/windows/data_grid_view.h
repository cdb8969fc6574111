#pragma once

#include <QTableView>
#include <functional>

namespace grafyx {

class DataTableModel;

// The data grid on the screen: a fixed title row and label column, cells edited in
// place. Committing an edit with Enter moves the cursor one row down; Tab leaves the
// grid for the next control; moving down past the last row adds a row. Its columns are
// wide enough for any value in its twelve-character form, and for longer ones it holds.
class DataGridView final : public QTableView {
  Q_OBJECT

 public:
  explicit DataGridView(QWidget* parent = nullptr);

  void SetTableModel(DataTableModel* model);

  // The grid's enter event: the input focus came to the grid from another control, or
  // the grid's window was shown. Not when its window is only activated again, nor when
  // focus comes back from the grid's own cell editor.
  std::function<void()> onEnter;

  // Makes (col, row) of the table the current cell; 1-based data coordinates.
  void SetCurrentCell(int col, int row);
  int CurrentColumn() const;
  int CurrentRow() const;

  // Commits an edit in progress, as a click on another cell would.
  void FinishEdit();

  void reset() override;

 protected:
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  int ColumnWidthFor(const QString& text) const;
  void SizeColumnsToCellForms();
  void WidenColumnsFor(int firstRow, int lastRow, int firstColumn, int lastColumn);
  void StepDown();
  void StepAcross(bool forward);

  DataTableModel* model_ = nullptr;
  bool focusWentToEditor_ = false;
};

}  // namespace grafyx
