#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QRadioButton;

namespace grafyx {

class ColumnSpinBox;
struct DataChoices;
struct DataTable;

// The data plotting options: the two columns plotted, the plotting symbol and whether
// the points are joined. Shown without being modal; every choice takes effect at once.
class PlotOptionsWindow final : public QDialog {
  Q_OBJECT

 public:
  PlotOptionsWindow(DataChoices& choices, const DataTable& table);

  // The symbol and the joining in force are shown by the controls again (the graph
  // window puts both back to their start in data mode).
  void ShowChoicesInForce();

 protected:
  // Each showing starts with the round symbol.
  void showEvent(QShowEvent* event) override;

 private:
  DataChoices& choices_;
  ColumnSpinBox* xColumn_ = nullptr;
  ColumnSpinBox* yColumn_ = nullptr;
  QCheckBox* connect_ = nullptr;
  std::array<QRadioButton*, 4> symbols_{};
};

}  // namespace grafyx
