#include "app/data_file_commands.h"

#include <QPrinter>
#include <QStringList>
#include <vector>

#include "data/data_files.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "platform/interaction.h"
#include "state/app_state.h"
#include "windows/confirm_dialog.h"
#include "windows/data_window.h"
#include "windows/graph_window.h"
#include "windows/printer_output.h"

namespace grafyx {

SaveOutcome DataFileCommands::WriteTable() {
  const FileOutcome written = SaveDataFile(table_, state_);
  switch (written.result) {
    case FileResult::Done: return SaveOutcome::Saved;
    case FileResult::NothingDone: return SaveOutcome::NothingToSave;
    case FileResult::Failed: break;
  }
  ui_.ShowError(QString::fromStdString(written.message));
  return SaveOutcome::Failed;
}

SaveOutcome DataFileCommands::SaveData() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  window.SetCurrentCell(1, 1);
  SaveOutcome outcome = SaveOutcome::Cancelled;
  if (table.dataFileName.empty()) {
    outcome = SaveDataAs();
    // Without a file chosen the table stays unsaved, so leaving or clearing it asks.
    if (outcome == SaveOutcome::Cancelled) table.saved = false;
  } else {
    outcome = WriteTable();
  }
  window.ShowTable();
  window.SetCurrentCell(1, 1);
  return outcome;
}

SaveOutcome DataFileCommands::SaveDataAs() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  table.dataFileName.clear();
  FileDialogRequest request;
  request.caption = QStringLiteral("Save As");
  const QString name = ui_.SaveFileName(&window, request);
  if (name.isEmpty()) {
    window.ShowTable();
    return SaveOutcome::Cancelled;
  }
  table.dataFileName = name.toStdString();
  table.caption = SavedAsCaption(table.dataFileName);
  window.ShowTable();
  return SaveData();
}

void DataFileCommands::AskToSave(SaveAsker asker) {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  ConfirmDialog& dialog = windows_.confirm;
  const bool clearing = asker == SaveAsker::Close;
  table.hasData = true;
  dialog.SetQuestion(QString::fromStdString(SaveQuestion(table, asker)));
  switch (ui_.ShowModal(dialog)) {
    case ModalResult::Yes:
      switch (SaveData()) {
        case SaveOutcome::Saved:
          if (clearing) dialog.setWindowTitle(QString());
          table.saved = table.hasData = true;
          (clearing ? table.mayClear : table.mayLeave) = true;
          break;
        case SaveOutcome::NothingToSave: break;
        case SaveOutcome::Cancelled:
        case SaveOutcome::Failed:
          // The data is not on disk: it is neither cleared nor left behind.
          table.mayLeave = table.mayClear = false;
          break;
      }
      break;
    case ModalResult::No:
      if (clearing) {
        dialog.setWindowTitle(QString());
        DiscardTable(table);
      } else {
        table.saved = false;
        table.mayLeave = true;
      }
      break;
    default: table.mayLeave = table.mayClear = false; break;
  }
  dialog.hide();
  window.ShowTable();
}

bool DataFileCommands::SettleTableBeforeQuit() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  if (table.saved || !table.hasData) return true;
  window.show();
  window.raise();
  table.mayClear = true;
  AskToSave(SaveAsker::Close);
  return table.mayClear;
}

void DataFileCommands::NewData() {
  if (table_.hasData) CloseData();
}

void DataFileCommands::OpenData() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  if (table.hasData) {
    table.mayClear = true;
    AskToSave(SaveAsker::Close);
    // Loading would replace the table the user chose to keep.
    if (!table.mayClear) return;
  } else {
    table.dataFileName.clear();
  }
  FileDialogRequest request;
  request.caption = QStringLiteral("Open");
  request.filters = {QStringLiteral("TextFile (*.txt *.dat *.csv)")};
  const QString name = ui_.OpenFileName(&window, request);
  if (!name.isEmpty()) {
    const FileOutcome outcome = OpenDataFile(table, name.toStdString(), state_);
    window.ShowTable();
    window.SetCurrentCell(1, 1);
    if (!outcome.message.empty()) ui_.ShowMessage(QString::fromStdString(outcome.message));
  }
  window.ShowTable();
}

// An answer given to an earlier command holds for that command only: each Close asks
// afresh about unsaved data, and goes ahead when the data is saved.
void DataFileCommands::CloseData() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  table.mayClear = true;
  if (!table.saved) AskToSave(SaveAsker::Close);
  if (!table.mayClear) return;
  ClearTable(table);
  state_.plotMode = PlotMode::kDataPoints;
  window.ShowTable();
  window.SetCurrentCell(1, 1);
}

void DataFileCommands::LeaveData() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  table.mayLeave = true;
  if (!table.saved) AskToSave(SaveAsker::Leave);
  if (!table.mayLeave) return;
  window.hide();
  state_.plotMode = PlotMode::kDataPoints;
  table.mayClear = true;
  windows_.graph.SetDataFileCaption(table.dataFileName);
}

void DataFileCommands::PrintData() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  CheckFile(table, state_);
  window.ShowTable();
  if (!ui_.PrintDialog(&window, printer_)) return;
  std::vector<QStringList> rows;
  for (int r = 0; r <= table.rowsUsed; ++r) {
    QStringList cells;
    for (int c = 0; c <= table.colsUsed; ++c) {
      cells << QString::fromStdString(table.grid.Cell(c, r));
    }
    rows.push_back(cells);
  }
  const QString error = PrintDataTable(printer_, rows, window.DataColumnWidth());
  if (!error.isEmpty()) ui_.ShowError(error);
}

}  // namespace grafyx
