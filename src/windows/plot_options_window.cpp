/*
 * A fixed-size dialog whose controls write straight into the shared DataChoices. The two column
 * spin boxes set plotXColumn and plotYColumn, the check box sets dataConnect, and the four symbol
 * buttons set dataSymbol to 1..4. choices_ is a reference, so the choices must outlive the dialog.
 * Each show by the program resets the symbol to 1 and brings the controls in line with the
 * choices.
 */
#include "windows/plot_options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "data/data_table.h"
#include "state/data_choices.h"
#include "windows/centred_on_screen.h"
#include "windows/column_spin_box.h"

namespace grafyx {

PlotOptionsWindow::PlotOptionsWindow(DataChoices& choices, const DataTable& table)
    : choices_(choices) {
  setObjectName(QStringLiteral("Feature1"));
  setWindowTitle(QStringLiteral("Data Plotting"));
  setFixedSize(309, 358);
  setStyleSheet(
      QStringLiteral("QDialog { background-color: #0000FF; }"
                     "QGroupBox { background-color: #FFFBF0; }"
                     "QLabel { color: #0000FF; font-size: 15px; }"));
  auto* box = new QGroupBox(this);
  box->setObjectName(QStringLiteral("GroupBox1"));
  box->setGeometry(12, 12, 285, 334);
  // Captures the table by reference, so each call reads colsUsed as it is at that moment, not as
  // it was when the dialog was built.
  const auto columnsInUse = [&table] { return table.colsUsed; };

  auto* xLabel = new QLabel(QStringLiteral("Column for horizontal axis"), box);
  xLabel->setObjectName(QStringLiteral("Label1"));
  xLabel->setGeometry(10, 16, 205, 24);
  xColumn_ = new ColumnSpinBox(box, "Edit1", "UpDown1", 1, columnsInUse,
                               [&choices](int column) { choices.plotXColumn = column; });
  xColumn_->setGeometry(218, 14, 56, 28);

  auto* yLabel = new QLabel(QStringLiteral("Column for vertical axis"), box);
  yLabel->setObjectName(QStringLiteral("Label2"));
  yLabel->setGeometry(10, 58, 205, 24);
  yColumn_ = new ColumnSpinBox(box, "Edit2", "UpDown2", 2, columnsInUse,
                               [&choices](int column) { choices.plotYColumn = column; });
  yColumn_->setGeometry(218, 56, 56, 28);

  connect_ = new QCheckBox(QStringLiteral("Connect Data points"), box);
  connect_->setObjectName(QStringLiteral("CheckBox1"));
  connect_->setGeometry(12, 102, 220, 24);
  connect_->setStyleSheet(QStringLiteral("color: #0000FF;"));
  // clicked, unlike toggled, comes only from the user, so ShowChoicesInForce setting the box does
  // not write back to the choices.
  connect(connect_, &QCheckBox::clicked, this,
          [this](bool checked) { choices_.dataConnect = checked; });

  auto* symbolsLabel = new QLabel(QStringLiteral("Plotting Symbols"), box);
  symbolsLabel->setObjectName(QStringLiteral("Label3"));
  symbolsLabel->setGeometry(12, 140, 190, 24);
  const char* captions[4] = {"0", "+", "x", "."};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(QString::fromUtf8(captions[i]), box);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    button->setGeometry(24 + 60 * i, 170, 50, 24);
    // Radio buttons sharing the group box are mutually exclusive; button i stores i + 1, so "x"
    // stores 3.
    connect(button, &QRadioButton::clicked, this, [this, i] { choices_.dataSymbol = i + 1; });
    symbols_[static_cast<std::size_t>(i)] = button;
  }
  symbols_[0]->setChecked(true);

  auto* close = new QPushButton(QStringLiteral("Close"), box);
  close->setObjectName(QStringLiteral("CloseBtn"));
  close->setGeometry(95, 280, 95, 30);
  // As the default button, Close is clicked when Enter is pressed anywhere in the dialog.
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  CentreOnScreen(*this);
}

void PlotOptionsWindow::ShowChoicesInForce() {
  // A symbol outside 1..4, such as 0, checks the first button.
  const int symbol = choices_.dataSymbol >= 1 && choices_.dataSymbol <= 4 ? choices_.dataSymbol : 1;
  symbols_[static_cast<std::size_t>(symbol - 1)]->setChecked(true);
  connect_->setChecked(choices_.dataConnect);
}

// The controls follow, so that the symbol checked is the one that is drawn.
void PlotOptionsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shows that come from the window system, such as restoring a minimised window, keep the current
  // choices.
  if (event->spontaneous()) return;
  choices_.dataSymbol = 1;
  ShowChoicesInForce();
}

}  // namespace grafyx
