#include "app/data_commands.h"

#include <optional>
#include <string>

#include "app/command_connection.h"
#include "app/data_file_commands.h"
#include "app/graph_trace_host.h"
#include "data/data_plot.h"
#include "data/regression.h"
#include "data/statistics.h"
#include "data/table_commands.h"
#include "graph/draw_reasons.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "state/data_choices.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/world_window.h"
#include "windows/companion_window.h"
#include "windows/confirm_dialog.h"
#include "windows/data_window.h"
#include "windows/graph_window.h"
#include "windows/plot_options_window.h"
#include "windows/regression_dialog.h"

namespace grafyx {

namespace {

// While the points are plotted, Cancel Draw shows; whatever ends the plot, even an
// arithmetic error in a cell, it goes away and no drawing counts as running, so the
// next command is not taken for one given during a drawing.
class PlotScope {
 public:
  PlotScope(DrawSession& session, GraphWindow& screen)
      : screen_(screen), plotting_(session.Begin(DrawKind::DataPlot)) {
    screen_.ShowDrawing(true);
  }
  ~PlotScope() { screen_.ShowDrawing(false); }
  PlotScope(const PlotScope&) = delete;
  PlotScope& operator=(const PlotScope&) = delete;
  void End() {
    screen_.ShowDrawing(false);
    plotting_.End();
  }

 private:
  GraphWindow& screen_;
  DrawSession::Scope plotting_;
};

}  // namespace

void DataCommands::ConnectDataWindow(const CommandConnection& connection) {
  DataWindow& window = windows_.data;
  // The window runs its commands behind the command boundary itself.
  auto connect = [&window, this](DataCommand command, void (DataCommands::*handler)()) {
    window.OnCommand(command, [this, handler] { (this->*handler)(); });
  };
  auto connectFile = [&window, this](DataCommand command, auto(DataFileCommands::*handler)()) {
    window.OnCommand(command, [this, handler] { (files_.*handler)(); });
  };
  using C = DataCommand;
  connectFile(C::New, &DataFileCommands::NewData);
  connectFile(C::Open, &DataFileCommands::OpenData);
  connectFile(C::Save, &DataFileCommands::SaveData);
  connectFile(C::SaveAs, &DataFileCommands::SaveDataAs);
  connectFile(C::Close, &DataFileCommands::CloseData);
  connectFile(C::Print, &DataFileCommands::PrintData);
  connectFile(C::Exit, &DataFileCommands::LeaveData);
  connectFile(C::PlotYourData, &DataFileCommands::LeaveData);
  connect(C::InsertRow, &DataCommands::OnInsertRow);
  connect(C::DeleteRow, &DataCommands::OnDeleteRow);
  connect(C::AddColumn, &DataCommands::OnAddColumn);
  connect(C::DeleteColumn, &DataCommands::OnDeleteColumn);
  connect(C::Descriptive, &DataCommands::OnDescriptive);
  connect(C::LinearRegression, &DataCommands::OnLinearRegression);
  window.OnFileDropped([this](const QString& path) { files_.OpenDroppedData(path); });
  // Figures of an earlier table are not shown again with this one.
  window.OnFiguresDropped([this] { data_.statsShown = data_.regressShown = false; });
  windows_.regression.OnContinue(connection.Guarded([this] { OnRegress(); }));
}

void DataCommands::ConnectGraphWindow(const CommandConnection& connection) {
  GraphWindow& screen = windows_.graph;
  connection.Graph(screen, GraphCommand::PlotData, [this] { OnPlotData(); });
  connection.Graph(screen, GraphCommand::DataTable, [this] { OnDataTable(); });
  connection.Graph(screen, GraphCommand::Features, [this] { OnFeatures(); });
  screen.OnClearScreen([this] { windows_.data.hide(); });
  screen.OnModeShown([this] {
    if (texts_.plotMode != PlotMode::kDataPoints) {
      windows_.graph.SetDataFileCaption({});
      return;
    }
    windows_.graph.SetDataFileCaption(table_.dataFileName);
    windows_.data.HideStatistics();
    windows_.data.HideResults();
    windows_.plotOptions.ShowChoicesInForce();
  });
}

void DataCommands::Connect(const CommandConnection& connection) {
  ConnectDataWindow(connection);
  ConnectGraphWindow(connection);
}

void DataCommands::OnDataTable() {
  GraphWindow& screen = windows_.graph;
  DataWindow& window = windows_.data;
  screen.CaptureGraph();
  window.show();
  window.raise();
  window.activateWindow();
  if (data_.statsShown) window.ShowStatistics();
  if (data_.regressShown) window.ShowResults();
  screen.BlinkItem(GraphCommand::DataTable);
}

void DataCommands::OnFeatures() {
  windows_.graph.CaptureGraph();
  ShowAboveOwner(windows_.plotOptions, windows_.graph);
  windows_.graph.BlinkItem(GraphCommand::Features);
}

// Cancel Draw, or a command given while the points are drawn, stops the plot; such a
// command then runs, at the scope's end, once the graph is shown.
void DataCommands::OnPlotData() {
  GraphWindow& screen = windows_.graph;
  PlotScope scope(session_, screen);
  std::optional<std::string> reason;
  {
    GraphTraceHost host(screen, windows_.functionValues);
    if (PlotIt(PlotParts(variables_, world_, geometry_, looks_, data_), table_, session_, host,
               data_.plotXColumn, data_.plotYColumn) == PlotResult::Finished) {
      reason = host.AllBeyondTheAxes() ? kPointsOutsideReason : "";
    }
  }
  scope.End();
  // A plot that left the graph empty says why, as a draw does; one that shows takes the
  // last reason away.
  if (reason) screen.ShowDrawReason(*reason);
  screen.BlinkItem(GraphCommand::PlotData);
  screen.CaptureGraph();
  screen.show();
}

void DataCommands::OnInsertRow() {
  DataWindow& window = windows_.data;
  InsertRow(table_, window.CurrentRow());
  window.ShowTable();
}

void DataCommands::OnDeleteRow() {
  DataWindow& window = windows_.data;
  DeleteRow(table_, window.CurrentRow());
  window.ShowTable();
}

// The grid has five data columns; a sixth is refused with a beep.
void DataCommands::OnAddColumn() {
  DataWindow& window = windows_.data;
  if (!AddColumn(table_)) ui_.Beep();
  window.ShowTable();
}

void DataCommands::OnDeleteColumn() {
  DataWindow& window = windows_.data;
  ConfirmDialog& dialog = windows_.confirm;
  const int col = window.CurrentColumn();
  dialog.SetQuestion(QString::fromStdString(DeleteColumnQuestion(col)));
  if (ui_.ShowModal(dialog) == ModalResult::Yes) DeleteColumn(table_, col);
  dialog.hide();
  window.ShowTable();
}

void DataCommands::OnDescriptive() {
  DataWindow& window = windows_.data;
  const bool computed = Descriptive(table_, AnalysisParts(variables_, data_), window.Statistics());
  window.ShowTable();
  if (computed) window.ShowStatistics();
}

void DataCommands::OnLinearRegression() {
  ShowAboveOwner(windows_.regression, windows_.data);
}

void DataCommands::OnRegress() {
  DataWindow& window = windows_.data;
  const std::vector<std::string> lines =
      Regress(table_, AnalysisParts(variables_, data_), data_.regressXColumn, data_.regressYColumn);
  window.ShowTable();
  window.ShowResults();
  window.AppendResults(lines);
}

void DataCommands::CloseDataWindows() {
  windows_.data.hide();
  windows_.regression.hide();
}

}  // namespace grafyx
