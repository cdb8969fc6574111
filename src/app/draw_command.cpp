#include "app/draw_command.h"

#include <optional>
#include <string>

#include "app/function_editor.h"
#include "app/graph_trace_host.h"
#include "app/program.h"
#include "expr/formula_caption.h"
#include "graph/draw_reasons.h"
#include "graph/history.h"
#include "graph/tracer.h"
#include "numeric/integral_panel.h"
#include "numeric/integration.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

// Whatever ends the command, even an arithmetic error mid-trace, the Cancel Draw
// button goes away and no trace counts as running.
class DrawingScope {
 public:
  explicit DrawingScope(Program& program)
      : program_(program), tracing_(program.drawSession.Begin(DrawKind::Trace)) {
    program_.graphWindow->ShowDrawing(true);
  }
  ~DrawingScope() { program_.graphWindow->ShowDrawing(false); }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
  void End() {
    program_.graphWindow->ShowDrawing(false);
    tracing_.End();
  }

 private:
  Program& program_;
  DrawSession::Scope tracing_;
};

void ShowFormula(Program& program) {
  program.graphWindow->SetFunctionCaption(FormulaCaption(program.state));
}

// Why the graph came out empty or flat, one reason a line; empty when it is as expected.
std::string DrawReason(const AppState& s, bool foundAPoint) {
  std::string reason = foundAPoint ? std::string() : NoValueReason(s, s);
  const std::string parameter = ZeroParameterReason(s, s);
  if (!parameter.empty()) reason += (reason.empty() ? "" : "\n") + parameter;
  return reason;
}

}  // namespace

void DrawGraph(Program& program) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  s.graphDrawn = true;
  s.valuesListed = true;
  DrawingScope scope(program);
  if (program.entryDialog->isVisible()) program.entryDialog->close();
  std::optional<StepTooSmall> stall;
  bool foundAPoint = false;
  bool cancelled = false;
  {
    GraphTraceHost host(program);
    DrawSession& session = program.drawSession;
    switch (s.plotMode) {
      case kRectangular:
      case kDataPoints:
        stall = screen.PlotAsSequence() ? TraceSequence(s, session, host)
                                        : TraceRectangular(s, session, host);
        break;
      case kPolar: stall = TracePolar(s, session, host); break;
      case kParametric: stall = TraceParametric(s, session, host); break;
      case kIntegration: stall = TraceRectangular(s, session, host); break;
      default: return;
    }
    foundAPoint = host.FoundAPoint();
    cancelled = !s.drawing;
    RecordDrawnFunction(s, s, s.evalFailed);
    if (s.plotMode == kIntegration) {
      screen.ShowIntegralResults(IntegralPanelTexts(Integrate(s, screen.GraphImage())));
      // The curve is traced again at once over the integration shapes; a step too
      // small for the range has been told already. The pace is the default afterwards,
      // whatever the speed bar shows.
      {
        const DrawSession::PaceOverride atOnce = session.OverridePace(0);
        TraceRectangular(s, session, host);
      }
      session.SetPace(DrawFlow::kDefaultDelay);
    }
  }
  scope.End();
  ShowFormula(program);
  screen.CaptureGraph();
  if (stall) program.ui.ShowMessage(QString::fromStdString(StepTooSmallMessage(*stall)));
  if (s.evalFailed) {
    program.functionEditor().Edit(EditorForm::Error);
    ShowFormula(program);
  } else if (!stall && !cancelled) {
    screen.ShowDrawReason(DrawReason(s, foundAPoint));
  }
  ProcessEvents();
  scope.End();
}

}  // namespace grafyx
