/*
 * Shows a DataGrid as a read-only table model, reading every cell from the grid on each request
 * instead of copying it. The model holds a reference, so the grid must outlive it. shownRows_
 * records the row count the views last learned of, which lets Reload choose between a full reset,
 * when the count changed, and a dataChanged over every cell, when it did not.
 */
#include "windows/statistics_model.h"

#include <QColor>
#include <QString>

#include "data/data_grid.h"

namespace grafyx {

// The row count is taken once here; later changes to the grid reach the views only through Reload.
StatisticsModel::StatisticsModel(const DataGrid& grid) : grid_(grid), shownRows_(grid.RowCount()) {}

int StatisticsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int StatisticsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumns;
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Row 0 and column 0 are the title row and the label column, drawn grey while the figures get a
  // pale background.
  const bool fixed = index.row() == 0 || index.column() == 0;
  switch (role) {
    case Qt::DisplayRole: {
      // Figures are shown without the padding of their twelve characters.
      const std::string& text = grid_.Cell(index.column(), index.row());
      const std::size_t start = text.find_first_not_of(' ');
      return start == std::string::npos ? QString() : QString::fromStdString(text.substr(start));
    }
    // Editing roles get the cell exactly as stored, padding included.
    case Qt::EditRole: return QString::fromStdString(grid_.Cell(index.column(), index.row()));
    case Qt::TextAlignmentRole:
      return static_cast<int>((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                              Qt::AlignVCenter);
    case Qt::BackgroundRole: return fixed ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xFF, 0xFB, 0xF0);
    default: return {};
  }
}

Qt::ItemFlags StatisticsModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void StatisticsModel::Reload() {
  // A changed row count needs a reset, because dataChanged cannot tell a view that rows came or
  // went.
  if (grid_.RowCount() != shownRows_) {
    beginResetModel();
    shownRows_ = grid_.RowCount();
    endResetModel();
    return;
  }
  Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, kGridColumns - 1));
}

}  // namespace grafyx
