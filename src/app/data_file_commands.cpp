#include "app/data_file_commands.h"

#include <QPrinter>
#include <QStringList>
#include <vector>

#include "app/program.h"
#include "data/data_files.h"
#include "data/data_table.h"
#include "data/table_check.h"
#include "platform/interaction.h"
#include "windows/confirm_dialog.h"
#include "windows/data_window.h"
#include "windows/graph_window.h"
#include "windows/printer_output.h"

namespace grafyx {

namespace {

DataTable& TableOf(Program& program) {
  return program.dataWindow->Table();
}

SaveOutcome WriteTable(Program& program) {
  const FileOutcome written = SaveDataFile(TableOf(program), program.state);
  switch (written.result) {
    case FileResult::Done: return SaveOutcome::Saved;
    case FileResult::NothingDone: return SaveOutcome::NothingToSave;
    case FileResult::Failed: break;
  }
  program.ui.ShowError(QString::fromStdString(written.message));
  return SaveOutcome::Failed;
}

}  // namespace

SaveOutcome SaveData(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  window.SetCurrentCell(1, 1);
  SaveOutcome outcome = SaveOutcome::Cancelled;
  if (table.dataFileName.empty()) {
    outcome = SaveDataAs(program);
    // Without a file chosen the table stays unsaved, so leaving or clearing it asks.
    if (outcome == SaveOutcome::Cancelled) table.saved = false;
  } else {
    outcome = WriteTable(program);
  }
  window.ShowTable();
  window.SetCurrentCell(1, 1);
  return outcome;
}

SaveOutcome SaveDataAs(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  table.dataFileName.clear();
  FileDialogRequest request;
  request.caption = QStringLiteral("Save As");
  const QString name = program.ui.SaveFileName(&window, request);
  if (name.isEmpty()) {
    window.ShowTable();
    return SaveOutcome::Cancelled;
  }
  table.dataFileName = name.toStdString();
  table.caption = SavedAsCaption(table.dataFileName);
  window.ShowTable();
  return SaveData(program);
}

void AskToSave(Program& program, SaveAsker asker) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  ConfirmDialog& dialog = *program.confirmDialog;
  const bool clearing = asker == SaveAsker::Close;
  table.hasData = true;
  dialog.SetQuestion(QString::fromStdString(SaveQuestion(table, asker)));
  switch (program.ui.ShowModal(dialog)) {
    case ModalResult::Yes:
      switch (SaveData(program)) {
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

bool SettleTableBeforeQuit(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  if (table.saved || !table.hasData) return true;
  window.show();
  window.raise();
  table.mayClear = true;
  AskToSave(program, SaveAsker::Close);
  return table.mayClear;
}

void NewData(Program& program) {
  if (TableOf(program).hasData) CloseData(program);
}

void OpenData(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  if (table.hasData) {
    table.mayClear = true;
    AskToSave(program, SaveAsker::Close);
    // Loading would replace the table the user chose to keep.
    if (!table.mayClear) return;
  } else {
    table.dataFileName.clear();
  }
  FileDialogRequest request;
  request.caption = QStringLiteral("Open");
  request.filters = {QStringLiteral("TextFile (*.txt *.dat *.csv)")};
  const QString name = program.ui.OpenFileName(&window, request);
  if (!name.isEmpty()) {
    const FileOutcome outcome = OpenDataFile(table, name.toStdString(), program.state);
    window.ShowTable();
    window.SetCurrentCell(1, 1);
    if (!outcome.message.empty()) program.ui.ShowMessage(QString::fromStdString(outcome.message));
  }
  window.ShowTable();
}

// An answer given to an earlier command holds for that command only: each Close asks
// afresh about unsaved data, and goes ahead when the data is saved.
void CloseData(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  table.mayClear = true;
  if (!table.saved) AskToSave(program, SaveAsker::Close);
  if (!table.mayClear) return;
  ClearTable(table);
  program.state.plotMode = kDataPoints;
  window.ShowTable();
  window.SetCurrentCell(1, 1);
}

void LeaveData(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  table.mayLeave = true;
  if (!table.saved) AskToSave(program, SaveAsker::Leave);
  if (!table.mayLeave) return;
  window.hide();
  program.state.plotMode = kDataPoints;
  table.mayClear = true;
  program.graphWindow->SetDataFileCaption(table.dataFileName);
}

void PrintData(Program& program) {
  DataWindow& window = *program.dataWindow;
  DataTable& table = window.Table();
  CheckFile(table, program.state);
  window.ShowTable();
  if (!program.ui.PrintDialog(&window, *program.printer)) return;
  std::vector<QStringList> rows;
  for (int r = 0; r <= table.rowsUsed; ++r) {
    QStringList cells;
    for (int c = 0; c <= table.colsUsed; ++c) {
      cells << QString::fromStdString(table.grid.Cell(c, r));
    }
    rows.push_back(cells);
  }
  const QString error = PrintDataTable(*program.printer, rows, window.DataColumnWidth());
  if (!error.isEmpty()) program.ui.ShowError(error);
}

}  // namespace grafyx
