// A listing of 60 000 rows reaching the screen: the series window shown, its rows set
// from a computed series of 1/(k*k), until the window has painted once. The same for
// the function-values window taking the 60 000 rows of a trace one by one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cmath>
#include <string>
#include <vector>

#include "numeric/series_sum.h"
#include "state/app_state.h"
#include "windows/function_values_window.h"
#include "windows/series_window.h"

namespace grafyx {
namespace {

constexpr int kRows = 60000;

std::vector<std::string> SeriesRows() {
  AppState s;
  s.termText = "1/(k*k)";
  s.seriesFrom = 1;
  s.seriesTo = kRows;
  return ComputeSeries({s, s, s, s}).rows;
}

// Painting into a pixmap goes through the same layout and paint events as the screen.
void PaintOnce(QWidget& window) {
  QApplication::processEvents();
  QPixmap picture(window.size());
  window.render(&picture);
}

void BM_SeriesListingVisible(benchmark::State& state) {
  const std::vector<std::string> rows = SeriesRows();
  SeriesWindow window;
  window.show();
  PaintOnce(window);
  for (auto _ : state) {
    window.ClearRows();
    window.SetRows(rows);
    PaintOnce(window);
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_SeriesListingVisible)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The rows a trace of sin(x) over -30..30 in steps of 0.001 would list.
std::vector<ValueRow> TraceRows() {
  std::vector<ValueRow> rows;
  for (int i = 0; i < kRows; ++i) {
    const double x = -30 + i * 0.001;
    rows.push_back({ValueRow::Form::Rectangular, x, std::sin(x)});
  }
  return rows;
}

void BM_ValuesListingVisible(benchmark::State& state) {
  const std::vector<ValueRow> rows = TraceRows();
  FunctionValuesWindow window;
  window.show();
  PaintOnce(window);
  for (auto _ : state) {
    window.ClearRows();
    for (const ValueRow& row : rows) window.AddRow(row);
    window.FinishRows();
    PaintOnce(window);
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_ValuesListingVisible)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace grafyx
