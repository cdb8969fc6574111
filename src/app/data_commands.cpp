#include "app/data_commands.h"

#include "app/data_file_commands.h"
#include "app/graph_trace_host.h"
#include "app/program.h"
#include "data/data_plot.h"
#include "data/regression.h"
#include "data/statistics.h"
#include "data/table_commands.h"
#include "platform/interaction.h"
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
  explicit PlotScope(Program& program)
      : program_(program), plotting_(program.drawSession.Begin(DrawKind::DataPlot)) {
    program_.graphWindow->ShowDrawing(true);
  }
  ~PlotScope() { program_.graphWindow->ShowDrawing(false); }
  PlotScope(const PlotScope&) = delete;
  PlotScope& operator=(const PlotScope&) = delete;

 private:
  Program& program_;
  DrawSession::Scope plotting_;
};

void ConnectDataWindow(Program& program) {
  DataWindow& window = *program.dataWindow;
  Program* p = &program;
  auto connect = [&window, p](DataCommand command, void (*handler)(Program&)) {
    window.OnCommand(command, [p, handler] { handler(*p); });
  };
  using C = DataCommand;
  connect(C::New, [](Program& q) { q.dataFiles().NewData(); });
  connect(C::Open, [](Program& q) { q.dataFiles().OpenData(); });
  connect(C::Save, [](Program& q) { q.dataFiles().SaveData(); });
  connect(C::SaveAs, [](Program& q) { q.dataFiles().SaveDataAs(); });
  connect(C::Close, [](Program& q) { q.dataFiles().CloseData(); });
  connect(C::Print, [](Program& q) { q.dataFiles().PrintData(); });
  connect(C::Exit, [](Program& q) { q.dataFiles().LeaveData(); });
  connect(C::PlotYourData, [](Program& q) { q.dataFiles().LeaveData(); });
  connect(C::InsertRow, OnInsertRow);
  connect(C::DeleteRow, OnDeleteRow);
  connect(C::AddColumn, OnAddColumn);
  connect(C::DeleteColumn, OnDeleteColumn);
  connect(C::Descriptive, OnDescriptive);
  connect(C::LinearRegression, OnLinearRegression);
  program.regressionDialog->OnContinue([p] { p->Guard([p] { OnRegress(*p); }); });
}

void ConnectGraphWindow(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  Program* p = &program;
  auto connect = [&screen, p](GraphCommand command, void (*handler)(Program&)) {
    screen.OnCommand(command,
                     [p, handler] { p->drawSession.RunOrDefer([p, handler] { handler(*p); }); });
  };
  connect(GraphCommand::PlotData, OnPlotData);
  connect(GraphCommand::DataTable, OnDataTable);
  connect(GraphCommand::Features, OnFeatures);
  screen.OnClearScreen([p] { p->dataWindow->hide(); });
  screen.OnModeShown([p] {
    if (p->state.plotMode != kDataPoints) {
      p->graphWindow->SetDataFileCaption({});
      return;
    }
    p->graphWindow->SetDataFileCaption(p->table().dataFileName);
    p->dataWindow->HideStatistics();
    p->dataWindow->HideResults();
    p->plotOptions->ShowChoicesInForce();
  });
}

}  // namespace

void ConnectDataCommands(Program& program) {
  ConnectDataWindow(program);
  ConnectGraphWindow(program);
}

void OnDataTable(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  DataWindow& window = *program.dataWindow;
  screen.CaptureGraph();
  window.show();
  window.raise();
  window.activateWindow();
  if (program.state.statsShown) window.ShowStatistics();
  if (program.state.regressShown) window.ShowResults();
  screen.BlinkItem(GraphCommand::DataTable);
}

void OnFeatures(Program& program) {
  program.graphWindow->CaptureGraph();
  ShowAboveOwner(*program.plotOptions, *program.graphWindow);
  program.graphWindow->BlinkItem(GraphCommand::Features);
}

// Cancel Draw, or a command given while the points are drawn, stops the plot; such a
// command then runs.
void OnPlotData(Program& program) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  program.drawSession.DropDeferred();
  {
    PlotScope scope(program);
    GraphTraceHost host(program);
    PlotIt(s, program.table(), program.drawSession, host, s.plotXColumn, s.plotYColumn);
  }
  screen.BlinkItem(GraphCommand::PlotData);
  screen.CaptureGraph();
  screen.show();
  program.drawSession.RunDeferred();
}

void OnInsertRow(Program& program) {
  DataWindow& window = *program.dataWindow;
  InsertRow(program.table(), window.CurrentRow());
  window.ShowTable();
}

void OnDeleteRow(Program& program) {
  DataWindow& window = *program.dataWindow;
  DeleteRow(program.table(), window.CurrentRow());
  window.ShowTable();
}

// The grid has five data columns; a sixth is refused with a beep.
void OnAddColumn(Program& program) {
  DataWindow& window = *program.dataWindow;
  if (!AddColumn(program.table())) program.ui.Beep();
  window.ShowTable();
}

void OnDeleteColumn(Program& program) {
  DataWindow& window = *program.dataWindow;
  ConfirmDialog& dialog = *program.confirmDialog;
  const int col = window.CurrentColumn();
  dialog.SetQuestion(QString::fromStdString(DeleteColumnQuestion(col)));
  if (program.ui.ShowModal(dialog) == ModalResult::Yes) DeleteColumn(program.table(), col);
  dialog.hide();
  window.ShowTable();
}

void OnDescriptive(Program& program) {
  DataWindow& window = *program.dataWindow;
  const bool computed = Descriptive(program.table(), program.state, window.Statistics());
  window.ShowTable();
  if (computed) window.ShowStatistics();
}

void OnLinearRegression(Program& program) {
  ShowAboveOwner(*program.regressionDialog, *program.dataWindow);
}

void OnRegress(Program& program) {
  AppState& s = program.state;
  DataWindow& window = *program.dataWindow;
  const std::vector<std::string> lines =
      Regress(program.table(), s, s.regressXColumn, s.regressYColumn);
  window.ShowTable();
  window.ShowResults();
  window.AppendResults(lines);
}

void CloseDataWindows(Program& program) {
  program.dataWindow->hide();
  program.regressionDialog->hide();
}

}  // namespace grafyx
