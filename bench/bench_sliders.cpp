// One step of the parameter slider: a changes by one (sweeping -5 .. 5) and f(x) = a*x^2
// is drawn again over a fresh graph, through the real windows headless: the erase, the
// trace at full speed, the history, the caption and the event rounds. The argument is
// the number of points per unit of x: 10 is the default step 0.1, 1000 the step 0.001.
// A step should take less than a frame (16 ms) at the default step.
#include <benchmark/benchmark.h>

#include <QSize>
#include <QSpinBox>

#include "app/program.h"
#include "app/reset_defaults.h"
#include "app/slider_commands.h"
#include "support/program_view.h"
#include "windows/parameter_sliders_window.h"
#include "windows/qt_interaction.h"

namespace grafyx {
namespace {

void BM_SliderStep(benchmark::State& state) {
  QtInteraction ui;
  Program running(ui);
  ProgramView program(running);
  program.SetScreenSize([] { return QSize(1920, 1080); });
  program.modes().ChooseMode(PlotMode::kRectangular);
  program.state().funcText = "a*x^2";
  program.state().stepSize = 1.0 / static_cast<double>(state.range(0));
  program.sliderCommands().OpenSliders();
  QSpinBox& a = program.sliders()->SpinEdit(0);
  int value = a.minimum();
  for (auto _ : state) {
    value = value == a.maximum() ? a.minimum() : value + 1;
    a.setValue(value);  // runs the step, as the student's click does
  }
  state.counters["points"] = 10 * static_cast<double>(state.range(0)) + 1;
}
BENCHMARK(BM_SliderStep)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace grafyx
