#include "app/slider_commands.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/graph_trace_host.h"
#include "app/program.h"
#include "expr/eval_entry.h"
#include "graph/history.h"
#include "graph/parameter_caption.h"
#include "graph/tracer.h"
#include "graph/viewport.h"
#include "platform/arithmetic_error.h"
#include "platform/events.h"
#include "windows/companion_window.h"
#include "windows/graph_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

namespace {

constexpr int kFastSpeed = 3;
constexpr int kOrdinarySpeed = 1;
constexpr int kDelayAfterSliders = 1;  // ms
// A limit the spin control can hold with room for Start + 1.
constexpr double kLargestLimit = 1e9;

// The integer a Start or End field stands for. Nothing while the text does not read
// (a lone minus sign on the way to a negative number, an overflow) or names a limit
// too large for the control.
std::optional<int> ReadLimit(const QString& text, AppState& s) {
  const std::string entry = text.toStdString();
  if (entry.empty()) return std::nullopt;
  double value = 0;
  s.evalError = s.evalUndefined = false;
  try {
    ToValue(entry, value, s);
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
  if (s.evalError || s.evalUndefined) return std::nullopt;
  if (!(std::fabs(value) <= kLargestLimit)) return std::nullopt;
  return static_cast<int>(Nearest(value));
}

// A fresh graph inside the rectangle with the frame, the axes and the inner ticks; the
// labels outside stay as they are.
void EraseGraphImage(Program& program) {
  const AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  screen.PlaceGraphImage();
  ImageCanvas& image = screen.GraphImage();
  image.brush = Brush{s.backColor, BrushStyle::Clear};
  // The fresh picture's pen is black; the outline keeps the colour Clear Screen gave it.
  image.pen.color = s.graphColor;
  image.Rectangle(0, 0, image.Width(), image.Height());
  screen.DrawFrame();
  screen.DrawAxes();
  screen.DrawImageTicks();
  ProcessEvents();
}

// The current function of the mode, drawn with the parameters as they now are.
void TraceForMode(Program& program) {
  AppState& s = program.state;
  GraphTraceHost host(program);
  DrawSession& session = program.drawSession;
  switch (s.plotMode) {
    case kRectangular:
    case kDataPoints: TraceRectangular(s, session, host); break;
    case kPolar: TracePolar(s, session, host); break;
    case kParametric: TraceParametric(s, session, host); break;
    default: return;  // the sliders are not offered in integration mode
  }
  RecordDrawnFunction(s, s, s.evalFailed);
}

QString LimitText(int limit) {
  return QStringLiteral("%1").arg(limit, 3);
}

}  // namespace

void ConnectSliderCommands(Program& program) {
  Program* p = &program;
  ParameterSlidersWindow& sliders = *program.sliders;
  program.graphWindow->OnCommand(GraphCommand::Sliders,
                                 [p] { p->drawSession.RunOrDefer([p] { OpenSliders(*p); }); });
  // A value changed during a sweep step stops that step; the newest value is drawn
  // once it has unwound.
  sliders.OnValueChanged([p](int slider) {
    p->Guard([p, slider] {
      p->drawSession.RunOrDefer([p, slider] {
        p->drawSession.DropDeferred();
        StepSlider(*p, slider);
        p->drawSession.RunDeferred();
      });
    });
  });
  sliders.OnStartEdited([p](int slider) { p->Guard([p, slider] { SetSliderStart(*p, slider); }); });
  sliders.OnEndEdited([p](int slider) { p->Guard([p, slider] { SetSliderEnd(*p, slider); }); });
  sliders.OnClose([p] { p->Guard([p] { CloseSliders(*p); }); });
  program.graphWindow->OnClearScreen([p] { PutSlidersAside(*p); });
}

void OpenSliders(Program& program) {
  ParameterSlidersWindow& sliders = *program.sliders;
  for (int i = 0; i < ParameterSlidersWindow::kSliders; ++i) {
    sliders.SetStartText(i, LimitText(sliders.Minimum(i)));
    sliders.SetEndText(i, LimitText(sliders.Maximum(i)));
  }
  // On top of the graph window, not of every window: a colour dialog goes above it.
  ShowAboveOwner(sliders, *program.graphWindow);
  program.graphWindow->BlinkItem(GraphCommand::Sliders);
}

void StepSlider(Program& program, int slider) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  s.paramValue.at(slider) = program.sliders->Value(slider);

  // A sweep step is a drawing: while it runs, tracers write no listing rows and a
  // command given meanwhile stops it. Whatever ends the step, both flags come down.
  DrawSession::Scope scope = program.drawSession.Begin(DrawKind::SliderSweep);
  screen.SetDrawSpeedPosition(kFastSpeed);
  program.drawSession.SetPace(DrawDelayForSpeed(kFastSpeed));
  ProcessEvents();
  if (program.sliders->Erase()) EraseGraphImage(program);
  TraceForMode(program);
  ProcessEvents();

  screen.SetParameterCaption(slider, ParameterCaption(slider, s.paramValue[slider]));
  scope.End();
}

void SetSliderStart(Program& program, int slider) {
  ParameterSlidersWindow& sliders = *program.sliders;
  const std::optional<int> start = ReadLimit(sliders.StartText(slider), program.state);
  if (!start) return;
  // The upper limit stays above the lower one, and its field says so.
  if (*start >= sliders.Maximum(slider)) {
    sliders.SetEndText(slider, QString::number(*start + 1));
    sliders.SetMaximum(slider, *start + 1);
  }
  sliders.SetMinimum(slider, *start);
}

void SetSliderEnd(Program& program, int slider) {
  ParameterSlidersWindow& sliders = *program.sliders;
  AppState& s = program.state;
  const std::optional<int> end = ReadLimit(sliders.EndText(slider), s);
  const std::optional<int> start = ReadLimit(sliders.StartText(slider), s);
  if (!end || !start) return;
  if (*end > *start) {
    sliders.SetMaximum(slider, *end);
  } else {
    sliders.SetEndText(slider, QString::number(*start + 1));
    sliders.SetMaximum(slider, *start + 1);
  }
}

void CloseSliders(Program& program) {
  program.sliders->close();
  program.graphWindow->SetDrawSpeedPosition(kOrdinarySpeed);
  program.drawSession.SetPace(kDelayAfterSliders);
  program.drawSession.EndSweep();
  ProcessEvents();
}

void PutSlidersAside(Program& program) {
  ParameterSlidersWindow& sliders = *program.sliders;
  sliders.hide();
  sliders.move(program.graphWindow->CompanionWindowPlace());
  sliders.SetErase(true);
}

}  // namespace grafyx
