#include "app/draw_command.h"

#include "app/function_editor.h"
#include "app/graph_trace_host.h"
#include "app/program.h"
#include "expr/formula_caption.h"
#include "graph/history.h"
#include "numeric/integral_panel.h"
#include "numeric/integration.h"
#include "platform/events.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

// Whatever ends the command, even an arithmetic error mid-trace, the Cancel Draw
// button goes away and no trace counts as running.
class DrawingScope {
 public:
  explicit DrawingScope(Program& program) : program_(program) {
    program_.state.drawing = true;
    program_.graphWindow->ShowDrawing(true);
  }
  ~DrawingScope() { End(); }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
  void End() {
    program_.graphWindow->ShowDrawing(false);
    program_.state.drawing = false;
  }

 private:
  Program& program_;
};

void ShowFormula(Program& program) {
  program.graphWindow->SetFunctionCaption(FormulaCaption(program.state));
}

}  // namespace

void DrawGraph(Program& program) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  s.graphDrawn = true;
  s.valuesListed = true;
  DrawingScope scope(program);
  if (program.entryDialog->isVisible()) program.entryDialog->close();
  {
    GraphTraceHost host(program);
    switch (s.plotMode) {
      case kRectangular:
      case kDataPoints:
        if (screen.PlotAsSequence()) {
          TraceSequence(s, host);
        } else {
          TraceRectangular(s, host);
        }
        break;
      case kPolar: TracePolar(s, host); break;
      case kParametric: TraceParametric(s, host); break;
      case kIntegration: TraceRectangular(s, host); break;
      default: return;
    }
    RecordDrawnFunction(s);
    if (s.plotMode == kIntegration) {
      screen.ShowIntegralResults(IntegralPanelTexts(Integrate(s, screen.GraphImage())));
      // The curve is traced again at once over the integration shapes.
      s.drawDelay = 0;
      TraceRectangular(s, host);
      s.drawDelay = 40;
    }
  }
  scope.End();
  ShowFormula(program);
  screen.CaptureGraph();
  if (s.evalFailed) {
    EditFunction(program, EditorForm::Error);
    ShowFormula(program);
  }
  ProcessEvents();
  scope.End();
}

}  // namespace grafyx
