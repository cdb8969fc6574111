#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <string>

namespace grafyx {

struct EvalContext;
struct DataTable;

// The data grid's view of the table: each item is the text of one data cell, the
// header sections are the column titles and row labels, all read from the table's
// cells as they stand. Item (row r, column c) is cell (c + 1, r + 1). The editing
// events of the grid reach the table through here.
class DataTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Runs a step that may fail (a cell may hold arithmetic beyond the double range)
  // behind the command boundary.
  using Guard = std::function<void(const std::function<void()>&)>;

  DataTableModel(DataTable& table, EvalContext& context, Guard guard);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The editor's entry is committed: it becomes its value's cell form, or "nan".
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // Called after each committed entry.
  void OnCommitted(std::function<void()> committed) { committed_ = std::move(committed); }

  // The editor opens on the item: the used area takes the cell in.
  void BeginEdit(const QModelIndex& index);
  // Every change of the editor's text goes into the cell at once.
  void SetEditText(const QModelIndex& index, const QString& text);
  // Escape: the cell gets back the text it had when the editor opened.
  void CancelEdit(const QModelIndex& index);

  // The title of the current cell's column and the label of its row stand out.
  void SetCurrentItem(const QModelIndex& index);

  // The table was changed by a command: every text is read again, and the items follow
  // the grid's row count.
  void Reload();
  // One more row at the bottom of the grid, for the cursor moving past the last one.
  void AddRow();

 private:
  static int ColumnOf(const QModelIndex& index) { return index.column() + 1; }
  static int RowOf(const QModelIndex& index) { return index.row() + 1; }
  void HeadersChanged();

  DataTable& table_;
  EvalContext& context_;
  Guard guard_;
  std::function<void()> committed_;
  int shownRows_ = 0;
  int currentColumn_ = 1;
  int currentRow_ = 1;
  std::string textBeforeEdit_;
};

}  // namespace grafyx
