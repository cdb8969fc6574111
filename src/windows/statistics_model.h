#pragma once

#include <QAbstractTableModel>

namespace grafyx {

class DataGrid;

// The statistics grid as items: every cell of the grid, the fixed title row and label
// column included (they carry the MEAN row and the row names), read-only.
class StatisticsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit StatisticsModel(const DataGrid& grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The figures were computed again.
  void Reload();

 private:
  const DataGrid& grid_;
  int shownRows_;
};

}  // namespace grafyx
