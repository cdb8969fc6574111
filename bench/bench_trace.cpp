// Drawing y = sin(x)*exp(-x^2/4) with step 0.001 over -5..5 (10 001 points) at draw
// delay 0: through the real graph window (events, repaints, the values listing), and
// the same trace alone (evaluation and drawing on the graph image, nothing else). Two
// floors put the trace alone in proportion: the compiled evaluations it cannot avoid
// (three per point, for the jump test) and the same 10 001 lines drawn through one
// painter with the curve's pen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSize>
#include <cmath>
#include <vector>

#include "app/draw_command.h"
#include "app/program.h"
#include "app/reset_defaults.h"
#include "expr/compiled_expression.h"
#include "graph/tracer.h"
#include "platform/image_canvas.h"
#include "support/program_view.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/qt_interaction.h"

namespace grafyx {
namespace {

constexpr const char* kFunction = "sin(x)*exp(-x^2/4)";

void PrepareTrace(AppState& s, DrawSession& session) {
  s.funcText = kFunction;
  s.stepSize = 0.001;
  session.SetPace(0);
  s.domainStart = -5;
  s.domainEnd = 5;
}

// Arg 1: the values listing is on screen and takes its rows as the trace goes. A
// trace that reaches its end hides the listing, so it is shown again before each one,
// out of the timing with its first painting: showing it lists the rows of the draw before.
void BM_DrawThroughTheGraphWindow(benchmark::State& state) {
  QtInteraction ui;
  Program running(ui);
  ProgramView program(running);
  program.SetScreenSize([] { return QSize(1920, 1080); });
  program.modes().ChooseMode(PlotMode::kRectangular);
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      program.functionValues()->show();
      QApplication::processEvents();
      state.ResumeTiming();
    }
    PrepareTrace(program.state(), program.drawSession());
    program.drawCommand().DrawGraph();
  }
  state.counters["points"] = 10001;
}
BENCHMARK(BM_DrawThroughTheGraphWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Draws on an image of the graph window's size; no events, no listing.
class BareHost final : public TraceHost {
 public:
  BareHost() : image_(1035, 616) {}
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
  ImageCanvas image_;
};

void BM_TraceAlone(benchmark::State& state) {
  AppState s;
  s.graphLeft = 207;
  s.graphTop = 95;
  s.graphRight = 1244;
  s.graphBottom = 713;
  DrawSession session(s);
  BareHost host;
  // A slider sweep's trace lists no rows.
  const DrawSession::Scope sweep = session.Begin(DrawKind::SliderSweep);
  for (auto _ : state) {
    PrepareTrace(s, session);
    TraceRectangular({s, s, s, s, s, s}, session, host);
  }
}
BENCHMARK(BM_TraceAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kPoints = 10001;

void BM_FloorThreeCompiledEvaluationsPerPoint(benchmark::State& state) {
  const CompiledExpression f = Compile(kFunction);
  Variables v;
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      const double x = -5 + i * 0.001;
      for (const double probe : {x - 1e-4, x + 1e-4, x}) {
        v.x = probe;
        benchmark::DoNotOptimize(Evaluate(f, v));
      }
    }
  }
}
BENCHMARK(BM_FloorThreeCompiledEvaluationsPerPoint)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The curve's segments in image pixels, drawn as the trace draws them: width 2, round caps.
void BM_FloorLinesThroughOnePainter(benchmark::State& state) {
  QImage image(1035, 616, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::vector<QPoint> points;
  for (int i = 0; i < kPoints; ++i) {
    const double x = -5 + i * 0.001;
    points.emplace_back(
        static_cast<int>(std::lround((x + 5) * 103.5)),
        static_cast<int>(std::lround(308 - 300 * std::sin(x) * std::exp(-x * x / 4))));
  }
  QPen pen(Qt::black);
  pen.setWidth(2);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  for (auto _ : state) {
    QPainter p(&image);
    p.setPen(pen);
    for (int i = 1; i < kPoints; ++i) {
      if (points[i] != points[i - 1]) p.drawLine(points[i - 1], points[i]);
    }
  }
}
BENCHMARK(BM_FloorLinesThroughOnePainter)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace grafyx
