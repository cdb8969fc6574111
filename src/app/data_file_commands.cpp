#include "app/data_file_commands.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QStringList>
#include <vector>

#include "data/data_files.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "platform/interaction.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "windows/confirm_dialog.h"
#include "windows/data_window.h"
#include "windows/graph_window.h"
#include "windows/print_job.h"
#include "windows/printer_output.h"

namespace grafyx {

// Another program's save since the table's load or save is not overwritten unasked.
SaveOutcome DataFileCommands::WriteTable() {
  if (ChangedSince(table_.stamp, table_.dataFileName)) {
    const QString question =
        QCoreApplication::translate("grafyx",
                                    "The file %1 was changed by another program since it was "
                                    "opened here.\nSave over it anyway?")
            .arg(QString::fromStdString(table_.dataFileName));
    if (ui_.Ask(question, MessageKind::Warning, Buttons({ModalResult::Yes, ModalResult::No}),
                ModalResult::No) != ModalResult::Yes) {
      return SaveOutcome::Cancelled;
    }
  }
  const FileOutcome written = SaveDataFile(table_, variables_);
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

// Save As for a table whose file would lose by a save over it: without a new name the
// table stays the one loaded from its file.
SaveOutcome DataFileCommands::SaveUnderNewName() {
  const std::string loadedFrom = table_.dataFileName;
  const SaveOutcome outcome = SaveDataAs();
  if (outcome == SaveOutcome::Cancelled && table_.dataFileName.empty()) {
    table_.dataFileName = loadedFrom;
  }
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
  // Enter must never write over the file with less than it holds: Yes, the default,
  // then asks for a new name.
  const bool underNewName = SaveOverWouldLose(table);
  table.hasData = true;
  ModalResult answer = ModalResult::Cancel;
  if (underNewName) {
    answer = ui_.Ask(
        QString::fromStdString(SaveUnderNewNameQuestion(table, asker)), MessageKind::Confirmation,
        Buttons({ModalResult::Yes, ModalResult::No, ModalResult::Cancel}), ModalResult::Yes);
  } else {
    dialog.SetQuestion(QString::fromStdString(SaveQuestion(table, asker)));
    answer = ui_.ShowModal(dialog);
  }
  switch (answer) {
    case ModalResult::Yes:
      switch (underNewName ? SaveUnderNewName() : SaveData()) {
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

// A table unchanged since its load or save is on disk as it stands: nothing to ask.
bool DataFileCommands::SettleBeforeOpen() {
  DataTable& table = table_;
  if (!table.hasData) {
    table.dataFileName.clear();
    return true;
  }
  if (table.saved) return true;
  table.mayClear = true;
  AskToSave(SaveAsker::Close);
  // Loading would replace the table the user chose to keep.
  return table.mayClear;
}

void DataFileCommands::OpenNamedData(const QString& name) {
  DataWindow& window = windows_.data;
  const FileOutcome outcome = OpenDataFile(table_, name.toStdString(), variables_);
  window.ShowTable();
  window.SetCurrentCell(1, 1);
  if (!outcome.message.empty()) ui_.ShowMessage(QString::fromStdString(outcome.message));
}

void DataFileCommands::OpenData() {
  DataWindow& window = windows_.data;
  if (!SettleBeforeOpen()) return;
  FileDialogRequest request;
  request.caption = QStringLiteral("Open");
  request.filters = {QStringLiteral("TextFile (*.txt *.dat *.csv)")};
  const QString name = ui_.OpenFileName(&window, request);
  if (!name.isEmpty()) OpenNamedData(name);
  window.ShowTable();
}

void DataFileCommands::OpenDroppedData(const QString& path) {
  if (!SettleBeforeOpen()) return;
  OpenNamedData(path);
  windows_.data.ShowTable();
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
  texts_.plotMode = PlotMode::kDataPoints;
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
  texts_.plotMode = PlotMode::kDataPoints;
  table.mayClear = true;
  windows_.graph.SetDataFileCaption(table.dataFileName);
}

void DataFileCommands::PrintData() {
  DataWindow& window = windows_.data;
  DataTable& table = table_;
  CheckFile(table, variables_);
  window.ShowTable();
  NamePrintJob(printer_, PrintJob::DataTable);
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
