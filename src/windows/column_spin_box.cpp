/*
 * A data-column chooser that follows how many columns are in use: before stepping, on focus and on
 * show it lowers its maximum to that count, and each value change checks the count again before
 * passing the value on.
 */
#include "windows/column_spin_box.h"

#include <QLineEdit>
#include <algorithm>

#include "data/data_grid.h"

namespace grafyx {

ColumnSpinBox::ColumnSpinBox(QWidget* parent, const char* editName, const char* arrowsName,
                             int initial, std::function<int()> columnsInUse,
                             std::function<void(int column)> chosen)
    : QSpinBox(parent), columnsInUse_(std::move(columnsInUse)), chosen_(std::move(chosen)) {
  setObjectName(QString::fromUtf8(arrowsName));
  lineEdit()->setObjectName(QString::fromUtf8(editName));
  setRange(1, kDataColumns);
  setValue(initial);
  connect(this, &QSpinBox::valueChanged, this, &ColumnSpinBox::Changed);
}

// A table of no columns (an empty comma-separated file) still offers column 1.
int ColumnSpinBox::ColumnsInUse() const {
  return std::clamp(columnsInUse_(), 1, kDataColumns);
}

void ColumnSpinBox::stepBy(int steps) {
  // A value already above the columns in use keeps the higher maximum, so it is not pulled down
  // here.
  if (value() <= ColumnsInUse()) setMaximum(ColumnsInUse());
  QSpinBox::stepBy(steps);
}

void ColumnSpinBox::focusInEvent(QFocusEvent* event) {
  if (value() <= ColumnsInUse()) setMaximum(ColumnsInUse());
  QSpinBox::focusInEvent(event);
}

void ColumnSpinBox::showEvent(QShowEvent* event) {
  if (value() <= ColumnsInUse()) setMaximum(ColumnsInUse());
  QSpinBox::showEvent(event);
}

void ColumnSpinBox::Changed(int value) {
  const int inUse = ColumnsInUse();
  if (maximum() != inUse) {
    // Example: 3 columns in use, maximum 5, 5 typed; setMaximum(3) re-enters with 3, which is
    // passed on, and this outer call returns.
    setMaximum(inUse);  // a value above it comes back here pulled down
    if (value > inUse) return;
  }
  if (value <= inUse) chosen_(value);
}

}  // namespace grafyx
