// The data table on files of 5 000 rows by 5 columns: loading a comma-separated and a
// text file into the table, descriptive statistics and a regression on it, saving it;
// loading files of 200 000 lines, and plotting such a file at the Fast speed.
#include <benchmark/benchmark.h>

#include <QSize>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/data_commands.h"
#include "app/program.h"
#include "app/reset_defaults.h"
#include "data/csv_table.h"
#include "data/data_files.h"
#include "data/data_grid.h"
#include "data/data_plot.h"
#include "data/data_table.h"
#include "data/regression.h"
#include "data/statistics.h"
#include "data/text_table.h"
#include "graph/tracer.h"
#include "platform/recorded_image_canvas.h"
#include "state/app_state.h"
#include "state/plot_mode.h"
#include "support/program_view.h"
#include "windows/data_window.h"
#include "windows/qt_interaction.h"

namespace grafyx {
namespace {

// Measured values of five quantities, with 4 decimals as the table keeps them.
std::string Table(int rows, char separator) {
  std::string bytes;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 5; ++c) {
      if (c > 1) bytes += separator;
      bytes += std::to_string(r * c % 9973) + "." + std::to_string(1000 + (r * 7 + c) % 9000);
    }
    bytes += "\r\n";
  }
  return bytes;
}

class Files {
 public:
  Files() {
    Put("t5000.txt", Table(5000, ' '));
    Put("t5000.csv", Table(5000, ','));
    Put("t200000.txt", Table(200000, ' '));
    Put("t200000.csv", Table(200000, ','));
  }
  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

 private:
  void Put(const char* name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  QTemporaryDir dir_;
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

void Open(benchmark::State& state, const char* name) {
  const std::string path = TheFiles().Path(name);
  AppState s;
  for (auto _ : state) {
    DataTable table;
    const FileOutcome outcome = OpenDataFile(table, path, s);
    if (outcome.result != FileResult::Done || table.colsUsed != 5)
      state.SkipWithError("load failed");
    benchmark::DoNotOptimize(table.grid.Cell(5, table.rowsUsed));
  }
}

void BM_LoadCsv5000x5(benchmark::State& state) {
  Open(state, "t5000.csv");
}
BENCHMARK(BM_LoadCsv5000x5)->Unit(benchmark::kMillisecond);

void BM_LoadText5000x5(benchmark::State& state) {
  Open(state, "t5000.txt");
}
BENCHMARK(BM_LoadText5000x5)->Unit(benchmark::kMillisecond);

void BM_LoadCsv200000x5(benchmark::State& state) {
  Open(state, "t200000.csv");
}
BENCHMARK(BM_LoadCsv200000x5)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadText200000x5(benchmark::State& state) {
  Open(state, "t200000.txt");
}
BENCHMARK(BM_LoadText200000x5)->Unit(benchmark::kMillisecond)->Iterations(3);

DataTable Loaded5000x5(AppState& s) {
  DataTable table;
  OpenDataFile(table, TheFiles().Path("t5000.txt"), s);
  return table;
}

void BM_Descriptive5000x5(benchmark::State& state) {
  AppState s;
  DataTable table = Loaded5000x5(s);
  DataGrid statistics(kStatisticsRows);
  for (auto _ : state) {
    if (!Descriptive(table, {s, s}, statistics)) state.SkipWithError("no statistics");
    benchmark::DoNotOptimize(statistics.Cell(5, 3));
  }
}
BENCHMARK(BM_Descriptive5000x5)->Unit(benchmark::kMillisecond);

void BM_Regress5000(benchmark::State& state) {
  AppState s;
  DataTable table = Loaded5000x5(s);
  for (auto _ : state) {
    const std::vector<std::string> lines = Regress(table, {s, s}, 1, 2);
    if (lines.size() != 4) state.SkipWithError("no regression");
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_Regress5000)->Unit(benchmark::kMillisecond);

void BM_SaveText5000x5(benchmark::State& state) {
  AppState s;
  DataTable table = Loaded5000x5(s);
  QTemporaryDir dir;
  table.dataFileName = dir.filePath("saved.txt").toStdString();
  for (auto _ : state) {
    if (SaveDataFile(table, s).result != FileResult::Done) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveText5000x5)->Unit(benchmark::kMillisecond);

// Draws on a recorded picture of the graph window's size with its brush and pen, as the
// graph window does; no events.
class PlotHost final : public TraceHost {
 public:
  PlotHost() : image_(1035, 616) {
    image_.brush.style = BrushStyle::Clear;
    image_.pen.width = 2;
  }
  Canvas& GraphCanvas() override { return image_; }
  void PumpEvents() override {}
  void Wait(int) override {}
  void ClearRows() override {}
  void AddRow(const ValueRow&) override {}
  void HideValues() override {}
  bool JoinPoints() const override { return false; }
  bool RoundSymbol() const override { return true; }
  bool DotSymbol() const override { return false; }

 private:
  RecordedImageCanvas image_;
};

// The axes hold every point of the 200 000-row file, drawn at the Fast speed.
void ShowTheWholeFileFast(AppState& s, DrawSession& session, bool joined) {
  s.xMin = 0;
  s.xMax = 10000;
  s.yMin = 0;
  s.yMax = 20000;
  session.SetPace(DrawDelayForSpeed(3));
  s.dataConnect = joined;
}

// Arg 1: the points are joined too.
void BM_PlotData200000(benchmark::State& state) {
  AppState s;
  s.graphLeft = 207;
  s.graphTop = 95;
  s.graphRight = 1244;
  s.graphBottom = 713;
  DrawSession session(s);
  ShowTheWholeFileFast(s, session, state.range(0) == 1);
  DataTable table;
  OpenDataFile(table, TheFiles().Path("t200000.txt"), s);
  for (auto _ : state) {
    PlotHost host;
    if (PlotIt({s, s, s, s, s}, table, session, host, 1, 2) != PlotResult::Finished) {
      state.SkipWithError("cancelled");
    }
  }
}
BENCHMARK(BM_PlotData200000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same plot through the graph window's Plot Data at the Fast speed: events, repaints
// and the snapshot included.
void BM_PlotData200000ThroughTheGraphWindow(benchmark::State& state) {
  QtInteraction ui;
  Program running(ui);
  ProgramView program(running);
  program.SetScreenSize([] { return QSize(1920, 1080); });
  // The data mode's choice asks for the table in a modal message; the plot draws the
  // same on the rectangular mode's graph.
  program.modes().ChooseMode(PlotMode::kRectangular);
  AppState& s = program.state();
  OpenDataFile(program.table(), TheFiles().Path("t200000.txt"), s);
  ShowTheWholeFileFast(s, program.drawSession(), state.range(0) == 1);
  for (auto _ : state) program.dataCommands().OnPlotData();
}
BENCHMARK(BM_PlotData200000ThroughTheGraphWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace grafyx
