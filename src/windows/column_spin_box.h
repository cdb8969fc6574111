#pragma once

#include <QSpinBox>
#include <functional>

namespace grafyx {

// A number box with up-down arrows choosing a data column (1..5). Each change, by the
// arrows or typed, first pulls the arrows' maximum down to the columns in use, which
// also pulls the number down to it; a number within those columns is then passed on.
class ColumnSpinBox final : public QSpinBox {
  Q_OBJECT

 public:
  // `editName` names the box's text field, `arrowsName` the box itself.
  ColumnSpinBox(QWidget* parent, const char* editName, const char* arrowsName, int initial,
                std::function<int()> columnsInUse, std::function<void(int column)> chosen);

 protected:
  // The columns in use may have grown since the last change: the arrows and the typed
  // number reach them at once.
  void stepBy(int steps) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Changed(int value);
  int ColumnsInUse() const;

  std::function<int()> columnsInUse_;
  std::function<void(int)> chosen_;
};

}  // namespace grafyx
