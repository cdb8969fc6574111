// The integration rules at the largest n, with their shapes drawn on a graph-sized
// image, and a Newton-Raphson run that finds no zero and lists all 1500 rows.
#include <benchmark/benchmark.h>

#include "numeric/integration.h"
#include "numeric/newton_raphson.h"
#include "platform/image_canvas.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

void PrepareIntegral(AppState& s, AreaRule method) {
  s.graphLeft = 100;
  s.graphTop = 50;
  s.graphRight = 1100;
  s.graphBottom = 650;
  s.funcText = "sin(x)*x^2+a*x";
  s.domainStart = -5;
  s.domainEnd = 5;
  s.subintervals = 2000;
  s.areaMethod = method;
}

void BM_Integrate(benchmark::State& state) {
  AppState s;
  PrepareIntegral(s, static_cast<AreaRule>(state.range(0)));
  ImageCanvas image(1000, 600);
  for (auto _ : state) {
    const IntegralResult result = Integrate({s, s, s, s, s, s}, image);
    benchmark::DoNotOptimize(result.sums.integral);
  }
}
BENCHMARK(BM_Integrate)->Arg('1')->Arg('4')->Arg('5')->Unit(benchmark::kMillisecond);

void BM_NewtonToTheRowLimit(benchmark::State& state) {
  AppState s;
  s.funcText = "x^2+1";
  for (auto _ : state) {
    double x = 0.5;
    const auto listing = NewtonRaphson(x, s, s);
    benchmark::DoNotOptimize(listing.lines.data());
  }
}
BENCHMARK(BM_NewtonToTheRowLimit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grafyx

BENCHMARK_MAIN();
