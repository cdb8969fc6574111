// The series sum of 1/(k*k) for k = 1..60000 in the core: every term evaluated,
// summed and formatted as a listing row, ready for the window to show. Also the rows
// joined into the one text a listing box takes, and the evaluations alone.
#include <benchmark/benchmark.h>

#include <string>

#include "expr/eval_entry.h"
#include "numeric/series_sum.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

void PrepareSeries(AppState& s) {
  s.termText = "1/(k*k)";
  s.seriesFrom = 1;
  s.seriesTo = 60000;
}

void BM_ComputeSeries(benchmark::State& state) {
  AppState s;
  PrepareSeries(s);
  for (auto _ : state) {
    SeriesSum sum = ComputeSeries({s, s, s, s});
    benchmark::DoNotOptimize(sum.rows.data());
  }
  state.counters["rows"] = 60000;
}
BENCHMARK(BM_ComputeSeries)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ComputeSeriesAndJoinRows(benchmark::State& state) {
  AppState s;
  PrepareSeries(s);
  for (auto _ : state) {
    const SeriesSum sum = ComputeSeries({s, s, s, s});
    std::string text;
    text.reserve(sum.rows.size() * 48);
    for (const std::string& row : sum.rows) {
      text += row;
      text += '\n';
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ComputeSeriesAndJoinRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The evaluations alone: the floor under the computation.
void BM_EvaluateTermsAlone(benchmark::State& state) {
  AppState s;
  PrepareSeries(s);
  for (auto _ : state) {
    double sum = 0;
    for (std::int32_t k = 1; k <= 60000; ++k) sum += EvalA(k, s, s).value;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EvaluateTermsAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace grafyx

BENCHMARK_MAIN();
