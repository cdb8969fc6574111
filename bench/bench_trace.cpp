// Drawing y = sin(x)*exp(-x^2/4) with step 0.001 over -5..5 (10 001 points) at draw
// delay 0: through the real graph window (events, repaints, the values listing), and
// the same trace alone (evaluation and drawing on the graph image, nothing else).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSize>
#include <cstdlib>

#include "app/draw_command.h"
#include "app/program.h"
#include "app/reset_defaults.h"
#include "graph/tracer.h"
#include "platform/image_canvas.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/qt_interaction.h"

namespace grafyx {
namespace {

constexpr const char* kFunction = "sin(x)*exp(-x^2/4)";

void PrepareTrace(AppState& s) {
  s.funcText = kFunction;
  s.stepSize = 0.001;
  s.drawDelay = 0;
  s.domainStart = -5;
  s.domainEnd = 5;
}

void BM_DrawThroughTheGraphWindow(benchmark::State& state) {
  QtInteraction ui;
  Program program(ui);
  program.screenSize = [] { return QSize(1920, 1080); };
  ChooseMode(program, kRectangular);
  for (auto _ : state) {
    PrepareTrace(program.state);
    DrawGraph(program);
  }
  state.counters["points"] = 10001;
}
BENCHMARK(BM_DrawThroughTheGraphWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Draws on an image of the graph window's size; no events, no listing.
class BareHost final : public TraceHost {
 public:
  BareHost() : image_(1035, 616) {}
  Canvas& GraphCanvas() override { return image_; }
  void PumpEvents() override {}
  void Wait(int) override {}
  void ClearRows() override {}
  void AddRow(const std::string&) override {}
  void HideValues() override {}
  bool JoinPoints() const override { return false; }
  bool RoundSymbol() const override { return true; }
  bool DotSymbol() const override { return false; }

 private:
  ImageCanvas image_;
};

void BM_TraceAlone(benchmark::State& state) {
  AppState s;
  s.graphLeft = 207;
  s.graphTop = 95;
  s.graphRight = 1244;
  s.graphBottom = 713;
  s.sliderRedraw = true;  // no rows
  BareHost host;
  for (auto _ : state) {
    PrepareTrace(s);
    s.drawing = true;
    TraceRectangular(s, host);
  }
}
BENCHMARK(BM_TraceAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace grafyx

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
