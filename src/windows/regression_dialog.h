#pragma once

#include <QDialog>
#include <functional>

namespace grafyx {

class ColumnSpinBox;
struct DataChoices;
struct DataTable;

// Chooses the response (Y) and predictor (X) columns of the regression. Shown without
// being modal; Continue hides it and runs the regression.
class RegressionDialog final : public QDialog {
  Q_OBJECT

 public:
  RegressionDialog(DataChoices& choices, const DataTable& table);

  void OnContinue(std::function<void()> handler);

 private:
  ColumnSpinBox* response_ = nullptr;
  ColumnSpinBox* predictor_ = nullptr;
  std::function<void()> continue_;
};

}  // namespace grafyx
