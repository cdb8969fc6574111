#include "app/draw_command.h"

#include <optional>
#include <string>

#include "app/function_editor.h"
#include "app/graph_trace_host.h"
#include "expr/formula_caption.h"
#include "graph/draw_reasons.h"
#include "graph/draw_session.h"
#include "graph/history.h"
#include "graph/tracer.h"
#include "numeric/integral_panel.h"
#include "numeric/integration.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "state/draw_flow.h"
#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/numeric_settings.h"
#include "state/world_window.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

// Whatever ends the command, even an arithmetic error mid-trace, the Cancel Draw
// button goes away and no trace counts as running.
class DrawingScope {
 public:
  DrawingScope(DrawSession& session, GraphWindow& screen)
      : screen_(screen), tracing_(session.Begin(DrawKind::Trace)) {
    screen_.ShowDrawing(true);
  }
  ~DrawingScope() { screen_.ShowDrawing(false); }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
  void End() {
    screen_.ShowDrawing(false);
    tracing_.End();
  }

 private:
  GraphWindow& screen_;
  DrawSession::Scope tracing_;
};

// Why the graph came out empty or flat, one reason a line; empty when it is as expected.
std::string DrawReason(const FunctionTexts& texts, const WorldWindow& world,
                       const EvalContext& variables, bool foundAPoint, bool allBeyondTheAxes) {
  std::string reason;
  if (!foundAPoint) {
    reason = NoValueReason(texts, world);
  } else if (allBeyondTheAxes) {
    reason = kCurveOutsideReason;
  }
  const std::string parameter = ZeroParameterReason(texts, variables);
  if (!parameter.empty()) reason += (reason.empty() ? "" : "\n") + parameter;
  return reason;
}

}  // namespace

void DrawCommand::ShowFormula() {
  windows_.graph.SetFunctionCaption(FormulaCaption(texts_));
}

void DrawCommand::DrawGraph() {
  GraphWindow& screen = windows_.graph;
  results_.graphDrawn = true;
  results_.valuesListed = true;
  DrawingScope scope(session_, screen);
  if (windows_.entry.isVisible()) windows_.entry.close();
  std::optional<StepTooSmall> stall;
  bool foundAPoint = false;
  bool allBeyondTheAxes = false;
  bool cancelled = false;
  {
    GraphTraceHost host(screen, windows_.functionValues);
    DrawSession& session = session_;
    const TraceParts trace(variables_, results_, texts_, world_, geometry_, looks_);
    switch (texts_.plotMode) {
      case PlotMode::kRectangular:
      case PlotMode::kDataPoints:
        stall = screen.PlotAsSequence() ? TraceSequence(trace, session, host)
                                        : TraceRectangular(trace, session, host);
        break;
      case PlotMode::kPolar: stall = TracePolar(trace, session, host); break;
      case PlotMode::kParametric: stall = TraceParametric(trace, session, host); break;
      case PlotMode::kIntegration: stall = TraceRectangular(trace, session, host); break;
      default: return;
    }
    foundAPoint = host.FoundAPoint();
    allBeyondTheAxes = host.AllBeyondTheAxes();
    cancelled = !flow_.drawing;
    RecordDrawnFunction(texts_, looks_, results_.evalFailed);
    if (texts_.plotMode == PlotMode::kIntegration) {
      // The curve is traced again at once over the integration shapes; a step too
      // small for the range has been told already. A stopped drawing stops there, with
      // neither. The pace is the default afterwards, whatever the speed bar shows.
      if (!cancelled) {
        screen.ShowIntegralResults(IntegralPanelTexts(
            Integrate(IntegrationParts(texts_, variables_, numeric_, looks_, world_, geometry_),
                      screen.GraphImage())));
        const DrawSession::PaceOverride atOnce = session.OverridePace(0);
        TraceRectangular(trace, session, host);
      }
      session.SetPace(DrawFlow::kDefaultDelay);
    }
  }
  scope.End();
  ShowFormula();
  screen.CaptureGraph();
  if (stall) ui_.ShowMessage(QString::fromStdString(StepTooSmallMessage(*stall)));
  if (results_.evalFailed) {
    functionEditor_.Edit(EditorForm::Error);
    ShowFormula();
  } else if (!stall && !cancelled) {
    screen.ShowDrawReason(DrawReason(texts_, world_, variables_, foundAPoint, allBeyondTheAxes));
  }
  ProcessEvents();
  scope.End();
}

}  // namespace grafyx
