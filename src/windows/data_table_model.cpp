/*
 * The model adapts the DataTable's grid to Qt's model classes: item (r, c) reads cell (c + 1, r +
 * 1), and grid row 0 and column 0 supply the headers. shownRows_ caches the grid's row count minus
 * the title row and changes only inside Reload and AddRow, where the matching reset or insert
 * notifications surround the change. An edit goes through BeginEdit (which saves the old text),
 * SetEditText (which writes raw text), then either setData (a guarded commit) or CancelEdit (which
 * restores the saved text). currentColumn_ and currentRow_ are 1-based grid coordinates used only
 * for highlighting.
 */
#include "windows/data_table_model.h"

#include <QColor>
#include <QString>

#include "data/data_table.h"
#include "data/grid_editing.h"

namespace grafyx {

namespace {

// Cream marks every other data row; the caption colour marks the header of the current row and
// column; kCurrentRow fills the current row.
const QColor kCream(0xFF, 0xFB, 0xF0);
const QColor kInactiveCaption(0xBF, 0xCD, 0xDB);
const QColor kCurrentRow(0xD8, 0xE6, 0xF5);

QString TextOf(const std::string& text) {
  return QString::fromStdString(text);
}

// A value's cell form is padded to twelve characters; the grid shows it right-aligned
// without the padding, so that it fits its column.
QString ShownText(const std::string& text) {
  // Only leading spaces are removed: "      3.5000" shows as "3.5000". A cell of spaces only shows
  // empty.
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? QString() : QString::fromStdString(text.substr(start));
}

}  // namespace

// Grid row 0 holds the titles, so it is not an item row.
DataTableModel::DataTableModel(DataTable& table, EvalContext& context, Guard guard)
    : table_(table),
      context_(context),
      guard_(std::move(guard)),
      shownRows_(table.grid.RowCount() - 1) {}

int DataTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children.
  return parent.isValid() ? 0 : shownRows_;
}

int DataTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kDataColumns;
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole: return ShownText(table_.grid.Cell(ColumnOf(index), RowOf(index)));
    // The edit role keeps the padding, so the editor opens on the cell's full text.
    case Qt::EditRole: return TextOf(table_.grid.Cell(ColumnOf(index), RowOf(index)));
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      // The whole row of the current cell is highlighted.
      if (RowOf(index) == currentRow_) return kCurrentRow;
      // Odd grid rows are cream: item row 0 is grid row 1, so the first row is cream.
      return RowOf(index) % 2 == 1 ? kCream : QColor(Qt::white);
    default: return {};
  }
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool titles = orientation == Qt::Horizontal;
  const int number = section + 1;
  switch (role) {
    case Qt::DisplayRole:
      // Horizontal section 0 reads cell (1, 0); vertical section 0 reads cell (0, 1).
      return TextOf(titles ? table_.grid.Cell(number, 0) : table_.grid.Cell(0, number));
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (number == (titles ? currentColumn_ : currentRow_)) return kInactiveCaption;
      return {};
    default: return {};
  }
}

Qt::ItemFlags DataTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool DataTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const std::string entry = value.toString().toStdString();
  // The guard runs CommitEdit. dataChanged and the callback follow whether or not the step
  // completed, so the view repaints whatever the cell now holds.
  guard_([&] { CommitEdit(table_, ColumnOf(index), RowOf(index), entry, context_); });
  Q_EMIT dataChanged(index, index);
  if (committed_) committed_();
  return true;
}

void DataTableModel::BeginEdit(const QModelIndex& index) {
  if (!index.isValid()) return;
  // The text is saved before grafyx::BeginEdit can change the grid. Every header is refreshed
  // afterwards because titles and labels are read from cells.
  textBeforeEdit_ = table_.grid.Cell(ColumnOf(index), RowOf(index));
  grafyx::BeginEdit(table_, ColumnOf(index), RowOf(index));
  HeadersChanged();
}

// No dataChanged here: the view would hand the text back to the open editor and move
// its cursor. The item is under the editor and is painted again when it closes.
void DataTableModel::SetEditText(const QModelIndex& index, const QString& text) {
  // An index outside the grid's cells is ignored.
  if (!index.isValid() || !table_.grid.Contains(ColumnOf(index), RowOf(index))) return;
  table_.grid.SetCell(ColumnOf(index), RowOf(index), text.toStdString());
}

void DataTableModel::CancelEdit(const QModelIndex& index) {
  if (!index.isValid() || !table_.grid.Contains(ColumnOf(index), RowOf(index))) return;
  table_.grid.SetCell(ColumnOf(index), RowOf(index), textBeforeEdit_);
  Q_EMIT dataChanged(index, index);
}

void DataTableModel::SetCurrentItem(const QModelIndex& index) {
  if (!index.isValid()) return;
  const int oldColumn = currentColumn_, oldRow = currentRow_;
  currentColumn_ = ColumnOf(index);
  currentRow_ = RowOf(index);
  if (oldColumn != currentColumn_) {
    // The old section and the new one are both refreshed, so the highlight leaves one and appears
    // on the other.
    Q_EMIT headerDataChanged(Qt::Horizontal, oldColumn - 1, oldColumn - 1);
    Q_EMIT headerDataChanged(Qt::Horizontal, currentColumn_ - 1, currentColumn_ - 1);
  }
  if (oldRow != currentRow_) {
    // After a reload with fewer rows, the old row may no longer exist; its notifications are
    // skipped then.
    if (oldRow - 1 < shownRows_) {
      Q_EMIT headerDataChanged(Qt::Vertical, oldRow - 1, oldRow - 1);
      Q_EMIT dataChanged(this->index(oldRow - 1, 0), this->index(oldRow - 1, kDataColumns - 1));
    }
    Q_EMIT headerDataChanged(Qt::Vertical, currentRow_ - 1, currentRow_ - 1);
    Q_EMIT dataChanged(this->index(currentRow_ - 1, 0),
                       this->index(currentRow_ - 1, kDataColumns - 1));
  }
}

void DataTableModel::Reload() {
  const int rows = table_.grid.RowCount() - 1;
  // A different row count needs a reset; the grid answers it by resizing its columns.
  if (rows != shownRows_) {
    beginResetModel();
    shownRows_ = rows;
    endResetModel();
    return;
  }
  if (shownRows_ > 0) Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, kDataColumns - 1));
  HeadersChanged();
}

void DataTableModel::AddRow() {
  // The insert is announced before the grid grows. With 20 shown rows, row 20 is inserted,
  // RowCount goes from 21 to 22, and shownRows_ becomes 21.
  beginInsertRows({}, shownRows_, shownRows_);
  table_.grid.EnsureRows(table_.grid.RowCount() + 1);
  shownRows_ = table_.grid.RowCount() - 1;
  endInsertRows();
}

void DataTableModel::HeadersChanged() {
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, kDataColumns - 1);
  // With no rows there is no vertical range to report.
  if (shownRows_ > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, shownRows_ - 1);
}

}  // namespace grafyx
