// Saving a graph image that holds a 10 001-point curve over its axes, as an SVG and as a
// PDF file whose lines stay lines; the file sizes go in the counters. Also the cost the
// kept drawing calls add to drawing the curve at all.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

#include "output/vector_graph_file.h"
#include "platform/image_canvas.h"
#include "platform/recorded_image_canvas.h"

namespace grafyx {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr int kPoints = 10001;

void DrawCurve(Canvas& image) {
  image.brush.style = BrushStyle::Clear;
  image.pen = Pen{0x000000, 1};
  image.Rectangle(0, 0, kWidth, kHeight);
  image.pen = Pen{0xFF00FF, 2, PenStyle::DashDot};
  image.MoveTo(0, kHeight / 2);
  image.LineTo(kWidth, kHeight / 2);
  image.MoveTo(kWidth / 2, 0);
  image.LineTo(kWidth / 2, kHeight);
  image.pen = Pen{0xFF0000, 2};
  DrawingPass pass(image);
  for (int i = 0; i < kPoints; ++i) {
    const double x = -5.0 + 10.0 * i / (kPoints - 1);
    const int px = static_cast<int>(std::lround((x + 5) * kWidth / 10));
    // A fine ripple on the wave keeps every step a line of its own.
    const int py = static_cast<int>(std::lround(kHeight / 2 - 100 * std::sin(3 * x) * x / 5)) +
                   (i % 2 == 0 ? 2 : -2);
    if (i == 0)
      image.MoveTo(px, py);
    else
      image.LineTo(px, py);
  }
}

void SaveCurve(benchmark::State& state, VectorFormat format, const char* name) {
  RecordedImageCanvas image(kWidth, kHeight);
  DrawCurve(image);
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(name));
  for (auto _ : state) {
    const VectorSave saved = SaveGraphImageAsVector(format, path, image);
    if (!saved.error.isEmpty() || !saved.notice.isEmpty()) state.SkipWithError("not saved");
  }
  state.counters["file_kB"] = QFileInfo(path).size() / 1024.0;
  state.counters["kept_calls"] = static_cast<double>(image.Drawings().CallCount());
}

void BM_SaveCurveAsSvg(benchmark::State& state) {
  SaveCurve(state, VectorFormat::Svg, "curve.svg");
}
BENCHMARK(BM_SaveCurveAsSvg)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SaveCurveAsPdf(benchmark::State& state) {
  SaveCurve(state, VectorFormat::Pdf, "curve.pdf");
}
BENCHMARK(BM_SaveCurveAsPdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Drawing the curve on a plain picture and on one that keeps its calls.
template <typename Picture>
void BM_DrawCurve(benchmark::State& state) {
  for (auto _ : state) {
    Picture image(kWidth, kHeight);
    DrawCurve(image);
    benchmark::DoNotOptimize(image.Image().constBits());
  }
}
BENCHMARK(BM_DrawCurve<ImageCanvas>)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DrawCurve<RecordedImageCanvas>)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace grafyx

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
