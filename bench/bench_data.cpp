// The data table on files of 5 000 rows by 5 columns: loading a comma-separated and a
// text file into the table, descriptive statistics and a regression on it, saving it;
// and loading files of 200 000 lines.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "data/csv_table.h"
#include "data/data_files.h"
#include "data/data_grid.h"
#include "data/data_table.h"
#include "data/regression.h"
#include "data/statistics.h"
#include "data/text_table.h"
#include "state/app_state.h"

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
    if (!Descriptive(table, s, statistics)) state.SkipWithError("no statistics");
    benchmark::DoNotOptimize(statistics.Cell(5, 3));
  }
}
BENCHMARK(BM_Descriptive5000x5)->Unit(benchmark::kMillisecond);

void BM_Regress5000(benchmark::State& state) {
  AppState s;
  DataTable table = Loaded5000x5(s);
  for (auto _ : state) {
    const std::vector<std::string> lines = Regress(table, s, 1, 2);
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

}  // namespace
}  // namespace grafyx

BENCHMARK_MAIN();
