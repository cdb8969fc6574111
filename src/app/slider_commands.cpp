#include "app/slider_commands.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <string>

#include "app/command_connection.h"
#include "app/graph_trace_host.h"
#include "app/number_fields.h"
#include "expr/eval_entry.h"
#include "graph/history.h"
#include "graph/parameter_caption.h"
#include "graph/tracer.h"
#include "graph/viewport.h"
#include "platform/arithmetic_error.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/world_window.h"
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
std::optional<int> ReadLimit(const QString& text, const EvalContext& variables) {
  std::optional<Evaluation> read;
  try {
    read = ToValue(text.toStdString(), variables);
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
  if (!read || !read->HasValue()) return std::nullopt;
  if (!(std::fabs(read->value) <= kLargestLimit)) return std::nullopt;
  return static_cast<int>(Nearest(read->value));
}

// What a Start or End field left holding no limit says: the number entry's message, or
// that the number lies beyond what the control holds.
QString LimitProblem(const QString& caption, const QString& text, const EvalContext& variables) {
  double value = 0;
  if (std::optional<QString> problem = ReadField(caption, text, value, variables)) return *problem;
  return caption + QStringLiteral(": the number is too large");
}

// A fresh graph inside the rectangle with the frame, the axes and the inner ticks; the
// labels outside stay as they are.
QString LimitText(int limit) {
  return QStringLiteral("%1").arg(limit, 3);
}

}  // namespace

void SliderCommands::EraseGraphImage() {
  GraphWindow& screen = screen_;
  screen.PlaceGraphImage();
  ImageCanvas& image = screen.GraphImage();
  image.brush = Brush{looks_.backColor, BrushStyle::Clear};
  // The fresh picture's pen is black; the outline keeps the colour Clear Screen gave it.
  image.pen.color = looks_.graphColor;
  image.Rectangle(0, 0, image.Width(), image.Height());
  screen.DrawFrame();
  screen.DrawAxes();
  screen.DrawImageTicks();
  ProcessEvents();
}

// The current function of the mode, drawn with the parameters as they now are.
void SliderCommands::TraceForMode() {
  GraphTraceHost host(screen_, functionValues_);
  DrawSession& session = session_;
  const TraceParts trace(variables_, results_, texts_, world_, geometry_, looks_);
  switch (texts_.plotMode) {
    case PlotMode::kRectangular:
    case PlotMode::kDataPoints: TraceRectangular(trace, session, host); break;
    case PlotMode::kPolar: TracePolar(trace, session, host); break;
    case PlotMode::kParametric: TraceParametric(trace, session, host); break;
    default: return;  // the sliders are not offered in integration mode
  }
  RecordDrawnFunction(texts_, looks_, results_.evalFailed);
}

void SliderCommands::Connect(const CommandConnection& connection) {
  connection.Graph(screen_, GraphCommand::Sliders, [this] { OpenSliders(); });
  // A value changed during a sweep step stops that step; the newest value is drawn
  // once it has unwound.
  sliders_.OnValueChanged([this, &connection](int slider) {
    connection.GuardedStoppingDraw([this, slider] { StepSlider(slider); })();
  });
  sliders_.OnStartEdited([this, &connection](int slider) {
    connection.Guard([this, slider] { SetSliderStart(slider); });
  });
  sliders_.OnEndEdited([this, &connection](int slider) {
    connection.Guard([this, slider] { SetSliderEnd(slider); });
  });
  sliders_.OnStartLeft([this, &connection](int slider) {
    connection.Guard(
        [this, slider, &connection] { LeaveLimitField(slider, true, connection.Ui()); });
  });
  sliders_.OnEndLeft([this, &connection](int slider) {
    connection.Guard(
        [this, slider, &connection] { LeaveLimitField(slider, false, connection.Ui()); });
  });
  sliders_.OnClose(connection.Guarded([this] { CloseSliders(); }));
  screen_.OnClearScreen([this] { PutSlidersAside(); });
}

void SliderCommands::OpenSliders() {
  ParameterSlidersWindow& sliders = sliders_;
  for (int i = 0; i < ParameterSlidersWindow::kSliders; ++i) {
    sliders.SetStartText(i, LimitText(sliders.Minimum(i)));
    sliders.SetEndText(i, LimitText(sliders.Maximum(i)));
  }
  // On top of the graph window, not of every window: a colour dialog goes above it.
  ShowAboveOwner(sliders, screen_);
  screen_.BlinkItem(GraphCommand::Sliders);
}

void SliderCommands::StepSlider(int slider) {
  GraphWindow& screen = screen_;
  variables_.paramValue.at(slider) = sliders_.Value(slider);

  // A sweep step is a drawing: while it runs, tracers write no listing rows and a
  // command given meanwhile stops it. Whatever ends the step, both flags come down.
  DrawSession::Scope scope = session_.Begin(DrawKind::SliderSweep);
  screen.SetDrawSpeedPosition(kFastSpeed);
  session_.SetPace(DrawDelayForSpeed(kFastSpeed));
  ProcessEvents();
  if (sliders_.Erase()) EraseGraphImage();
  TraceForMode();
  ProcessEvents();

  screen.SetParameterCaption(slider, ParameterCaption(slider, variables_.paramValue[slider]));
  scope.End();
}

void SliderCommands::SetSliderStart(int slider) {
  ParameterSlidersWindow& sliders = sliders_;
  const std::optional<int> start = ReadLimit(sliders.StartText(slider), variables_);
  if (!start) return;
  // The upper limit stays above the lower one, and its field says so.
  if (*start >= sliders.Maximum(slider)) {
    sliders.SetEndText(slider, QString::number(*start + 1));
    sliders.SetMaximum(slider, *start + 1);
  }
  sliders.SetMinimum(slider, *start);
}

void SliderCommands::SetSliderEnd(int slider) {
  ParameterSlidersWindow& sliders = sliders_;
  const std::optional<int> end = ReadLimit(sliders.EndText(slider), variables_);
  const std::optional<int> start = ReadLimit(sliders.StartText(slider), variables_);
  if (!end || !start) return;
  if (*end > *start) {
    sliders.SetMaximum(slider, *end);
  } else {
    sliders.SetEndText(slider, QString::number(*start + 1));
    sliders.SetMaximum(slider, *start + 1);
  }
}

void SliderCommands::LeaveLimitField(int slider, bool start, Interaction& ui) {
  ParameterSlidersWindow& sliders = sliders_;
  const QString text = start ? sliders.StartText(slider) : sliders.EndText(slider);
  if (ReadLimit(text, variables_)) return;
  // Typing may pass through texts that do not read; the one left behind must, or the
  // field would show a limit other than the one in force.
  if (!text.trimmed().isEmpty()) {
    ui.ShowMessage(LimitProblem(start ? QCoreApplication::translate("grafyx", "Start")
                                      : QCoreApplication::translate("grafyx", "End"),
                                text, variables_));
  }
  if (start) {
    sliders.SetStartText(slider, LimitText(sliders.Minimum(slider)));
  } else {
    sliders.SetEndText(slider, LimitText(sliders.Maximum(slider)));
  }
}

void SliderCommands::CloseSliders() {
  sliders_.close();
  screen_.SetDrawSpeedPosition(kOrdinarySpeed);
  session_.SetPace(kDelayAfterSliders);
  session_.EndSweep();
  ProcessEvents();
}

void SliderCommands::PutSlidersAside() {
  ParameterSlidersWindow& sliders = sliders_;
  sliders.hide();
  sliders.move(screen_.CompanionWindowPlace());
  sliders.SetErase(true);
}

}  // namespace grafyx
