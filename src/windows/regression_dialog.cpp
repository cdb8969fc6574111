/*
 * Builds the regression dialog, which is shown without being modal. Two column spin boxes write
 * the chosen response and predictor columns straight into the shared DataChoices as they change.
 * Continue hides the dialog and then calls the handler set by OnContinue; Cancel only hides it, so
 * the columns already chosen stay in force.
 */
#include "windows/regression_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "data/data_table.h"
#include "state/data_choices.h"
#include "windows/centred_on_screen.h"
#include "windows/column_spin_box.h"
#include "windows/dialog_style.h"

namespace grafyx {

RegressionDialog::RegressionDialog(DataChoices& choices, const DataTable& table) {
  setObjectName(QStringLiteral("RegressDlg"));
  setWindowTitle(QStringLiteral("Regression"));
  ApplyDialogStyle(*this);
  setFixedSize(338, 182);
  // The lambda reads colsUsed anew on every call and holds the table by reference, so the table
  // must outlive the dialog; choices is captured the same way.
  const auto columnsInUse = [&table] { return table.colsUsed; };

  auto* responseLabel = new QLabel(QStringLiteral("Response Column (Y)"), this);
  responseLabel->setObjectName(QStringLiteral("Label1"));
  responseLabel->setGeometry(20, 24, 200, 24);
  response_ = new ColumnSpinBox(this, "Edit1", "UpDown1", 2, columnsInUse,
                                [&choices](int column) { choices.regressYColumn = column; });
  response_->setGeometry(230, 22, 60, 28);

  auto* predictorLabel = new QLabel(QStringLiteral("Predictor Column (X)"), this);
  predictorLabel->setObjectName(QStringLiteral("Label2"));
  predictorLabel->setGeometry(20, 70, 200, 24);
  predictor_ = new ColumnSpinBox(this, "Edit2", "UpDown2", 1, columnsInUse,
                                 [&choices](int column) { choices.regressXColumn = column; });
  predictor_->setGeometry(230, 68, 60, 28);

  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  buttons.ok->setText(QStringLiteral("Continue"));
  buttons.ok->setGeometry(60, 130, 95, 30);
  buttons.cancel->setGeometry(180, 130, 95, 30);
  // Not modal: the buttons act here rather than ending a modal showing.
  buttons.ok->disconnect();
  buttons.cancel->disconnect();
  connect(buttons.ok, &QPushButton::clicked, this, [this] {
    // Hiding comes first, so a handler that shows this dialog again is not undone by the hide.
    hide();
    if (continue_) continue_();
  });
  connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::hide);
  CentreOnScreen(*this);
}

// With no handler set, Continue only hides the dialog; a later call replaces the earlier handler.
void RegressionDialog::OnContinue(std::function<void()> handler) {
  continue_ = std::move(handler);
}

}  // namespace grafyx
