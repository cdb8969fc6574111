// Nanoseconds per evaluation of typical function texts, x stepping over -5..5 with
// a = 1, b = 2: our re-parsing Evaluate and our compiled form, and muParser both with its
// expression parsed once and with SetExpr before every evaluation. Also counts heap
// allocations per call.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "expr/compiled_expression.h"
#include "expr/evaluator.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation in the process, including those made by the benchmark library and
// muParser, not just by the code under test. A size of 0 is passed to malloc as 1 so that each
// request gets its own pointer, and a failed malloc throws std::bad_alloc, as operator new must.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the counting new comes from malloc, so both this form and the sized form below must
// hand it back to free.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// One test function, written in each parser's syntax, under a label that names its benchmarks.
struct Text {
  std::string label;
  std::string ours;
  std::string muparser;  // the same function in muParser's syntax
};

// Its label carries its length, as "long" followed by kLong.size().
const std::string kLong =
    "sin(x)*exp(-x^2/4)+sqrt(abs(x))+ln(x^2+1)+1/(x-1)+cos(3*x)^2+a*x^3+b*x"
    "-sin(2*x)*cos(x/2)+exp(-abs(x))*sqrt(x^2+4)+ln(abs(x)+1)/(x^2+3)"
    "+cos(x)^2-sin(x)^2+a*x^2+b*sqrt(abs(x)+1)";

// The vector is a function-local static so the references captured by the lambdas in main stay
// valid while the benchmarks run.
const std::vector<Text>& Texts() {
  static const std::vector<Text> texts = {
      {"cubic", "a*x^3+b*x", "a*x^3+b*x"},
      {"gauss", "sin(x)*exp(-x^2/4)", "sin(x)*exp(-x^2/4)"},
      {"rootlog", "sqrt(abs(x))+ln(x^2+1)", "sqrt(abs(x))+ln(x^2+1)"},
      {"pole", "1/(x-1)+cos(3*x)^2", "1/(x-1)+cos(3*x)^2"},
      {"long" + std::to_string(kLong.size()), kLong, kLong},
  };
  return texts;
}

// Gives 1001 points, -5, -4.99, ..., 5; i = 1000 lands on 5.
std::vector<double> Points() {
  std::vector<double> xs;
  for (int i = 0; i <= 1000; ++i) xs.push_back(-5 + i * 0.01);
  return xs;
}

// Re-parses the text on every call, so parsing is part of each measured evaluation.
void Ours(benchmark::State& st, const Text& text) {
  grafyx::Variables variables;
  variables.params[0] = 1;
  variables.params[1] = 2;
  const std::vector<double> xs = Points();
  std::size_t i = 0;
  const long before = allocations.load();
  for (auto _ : st) {
    variables.x = xs[i];
    // Goes back to index 0 after the last point, so x keeps cycling over -5..5.
    i = i + 1 == xs.size() ? 0 : i + 1;
    benchmark::DoNotOptimize(grafyx::Evaluate(text.ours, variables));
  }
  // Counts allocations per iteration, for example 3000 allocations over 1000 iterations gives 3.
  // Anything else that allocates during the loop is counted too.
  st.counters["allocs/call"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(st.iterations());
}

void Compiled(benchmark::State& st, const Text& text) {
  grafyx::Variables variables;
  variables.params[0] = 1;
  variables.params[1] = 2;
  // Compiles once, before the loop, so only evaluation of the compiled form is timed.
  const grafyx::CompiledExpression compiled = grafyx::Compile(text.ours);
  const std::vector<double> xs = Points();
  std::size_t i = 0;
  const long before = allocations.load();
  for (auto _ : st) {
    variables.x = xs[i];
    i = i + 1 == xs.size() ? 0 : i + 1;
    benchmark::DoNotOptimize(grafyx::Evaluate(compiled, variables));
  }
  st.counters["allocs/call"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(st.iterations());
}

void MuParser(benchmark::State& st, const Text& text, bool setExprEachCall) {
  double x = 0, a = 1, b = 2;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  parser.DefineVar("a", &a);
  parser.DefineVar("b", &b);
  parser.SetExpr(text.muparser);
  const std::vector<double> xs = Points();
  std::size_t i = 0;
  const long before = allocations.load();
  for (auto _ : st) {
    x = xs[i];
    i = i + 1 == xs.size() ? 0 : i + 1;
    // When set, the expression is set again before each Eval, so muParser pays a parse on every
    // call as Ours does.
    if (setExprEachCall) parser.SetExpr(text.muparser);
    benchmark::DoNotOptimize(parser.Eval());
  }
  st.counters["allocs/call"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(st.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  for (const Text& text : Texts()) {
    // Each text gets four benchmarks, named by method and label, as "Compiled/cubic".
    benchmark::RegisterBenchmark(("Evaluate/" + text.label).c_str(),
                                 [&text](benchmark::State& st) { Ours(st, text); });
    benchmark::RegisterBenchmark(("Compiled/" + text.label).c_str(),
                                 [&text](benchmark::State& st) { Compiled(st, text); });
    benchmark::RegisterBenchmark(("MuParserParsedOnce/" + text.label).c_str(),
                                 [&text](benchmark::State& st) { MuParser(st, text, false); });
    benchmark::RegisterBenchmark(("MuParserSetExprEachCall/" + text.label).c_str(),
                                 [&text](benchmark::State& st) { MuParser(st, text, true); });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
