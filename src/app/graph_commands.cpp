#include "app/graph_commands.h"

#include "app/data_commands.h"
#include "app/draw_command.h"
#include "app/function_editor.h"
#include "app/history_choice.h"
#include "app/numeric_commands.h"
#include "app/program.h"
#include "app/reference_lines.h"
#include "app/settings_dialogs.h"
#include "expr/formula_caption.h"
#include "graph/tracer.h"
#include "platform/events.h"
#include "windows/companion_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

void ConnectGraphCommands(Program& program) {
  GraphWindow& window = *program.graphWindow;
  Program* p = &program;
  // Every command but Cancel Draw and the speed stops a running drawing first.
  auto connect = [&window, p](GraphCommand command, void (*handler)(Program&)) {
    window.OnCommand(command,
                     [p, handler] { p->drawSession.RunOrDefer([p, handler] { handler(*p); }); });
  };
  using C = GraphCommand;
  window.OnCommand(C::CancelDraw, [p] { OnCancelDraw(*p); });
  window.OnCommand(C::DrawSpeed, [p] { OnDrawSpeed(*p); });
  connect(C::Draw, OnDraw);
  connect(C::Exit, OnExit);
  connect(C::ClearScreen, OnClearScreen);
  connect(C::DrawAxes, OnDrawAxes);
  connect(C::Domain, [](Program& q) { q.settings().EditDomain(); });
  connect(C::ChangeAxes, OnChangeAxes);
  connect(C::StepSize, [](Program& q) { q.settings().EditStepSize(); });
  connect(C::GraphTitle, OnGraphTitle);
  connect(C::LabelAxes, OnLabelAxes);
  connect(C::Parameters, [](Program& q) { q.settings().EditParameters(); });
  connect(C::PlotAsSequence, [](Program& q) { q.graphWindow->TogglePlotAsSequence(); });
  connect(C::JoinPoints, [](Program& q) { q.graphWindow->ToggleJoinPoints(); });
  connect(C::RoundSymbol, [](Program& q) { q.graphWindow->ChooseRoundSymbol(); });
  connect(C::DotSymbol, [](Program& q) { q.graphWindow->ChooseDotSymbol(); });
  connect(C::Function, OnFunction);
  connect(C::VerticalLine, OnVerticalLine);
  connect(C::Ray, OnRay);
  connect(C::PreviousFunctions, OnPreviousFunctions);
  connect(C::ListFunctionValues, OnListFunctionValues);
  connect(C::Resized, OnResized);
}

// A command given during the drawing runs once the drawing has stopped; Draw given
// during a drawing thus starts it again.
void OnDraw(Program& program) {
  program.drawSession.DropDeferred();  // left over from a drawing abandoned on an error
  DrawGraph(program);
  program.drawSession.RunDeferred();
}

// Visible only while a drawing runs, so in practice it stops it.
void OnCancelDraw(Program& program) {
  program.drawSession.ToggleByCancelButton();
}

void OnDrawSpeed(Program& program) {
  program.drawSession.SetPace(DrawDelayForSpeed(program.graphWindow->DrawSpeedPosition()));
}

void OnFunction(Program& program) {
  GraphWindow& window = *program.graphWindow;
  program.functionEditor().Edit(EditorForm::Normal,
                                [&window] { window.BlinkItem(GraphCommand::Function); });
  window.SetFunctionCaption(FormulaCaption(program.state));
  window.BlinkItem(GraphCommand::Function);
}

void OnVerticalLine(Program& program) {
  program.state.graphDrawn = true;
  program.referenceLines().DrawVerticalLine();
  program.graphWindow->CaptureGraph();
  program.graphWindow->BlinkItem(GraphCommand::VerticalLine);
}

void OnRay(Program& program) {
  program.state.graphDrawn = true;
  program.referenceLines().DrawRay();
  program.graphWindow->CaptureGraph();
  program.graphWindow->BlinkItem(GraphCommand::Ray);
}

void OnPreviousFunctions(Program& program) {
  program.state.historyChoice = 1;
  ChooseFromHistory(program.state, program.ui, *program.previousFunctions, *program.graphWindow);
}

void OnListFunctionValues(Program& program) {
  program.graphWindow->CaptureGraph();
  FunctionValuesWindow& list = *program.functionValues;
  list.fileName.clear();
  list.setWindowTitle(QStringLiteral("Function Values "));
  ShowAboveOwner(list, *program.graphWindow);
  list.activateWindow();  // the keys go to the listing the user asked for
  const PlotMode m = program.state.plotMode;
  if (m == kPolar) {
    list.SetHeading(QStringLiteral("         t             R(t)"));
  } else if (m == kParametric) {
    list.SetHeading(QStringLiteral("         t             X(t)           Y(t)"));
  } else {
    list.SetHeading(QStringLiteral("         x             F(x)"));
  }
}

void OnExit(Program& program) {
  AppState& s = program.state;
  s.graphDrawn = false;
  s.valuesListed = false;
  program.colors->close();
  program.sliders->close();
  program.functionValues->hide();
  program.functionValues->ClearRows();
  program.functionValues->FlushRows();
  CloseDataWindows(program);
  program.numeric().CloseWindows();
  s.statsShown = false;
  s.regressShown = false;
  program.graphWindow->hide();
  program.mainMenu->show();
  program.mainMenu->raise();
  program.mainMenu->activateWindow();
}

void OnClearScreen(Program& program) {
  program.state.graphDrawn = false;
  program.graphWindow->ClearScreen();
}

void OnDrawAxes(Program& program) {
  GraphWindow& window = *program.graphWindow;
  window.DrawImageTicks();
  window.DrawAxes();
  window.CaptureGraph();
  ProcessEvents();
}

// New bounds invalidate every curve drawn so far: the graph starts again empty.
void OnChangeAxes(Program& program) {
  program.settings().EditAxesBounds();
  if (program.state.axesChanged) {
    GraphWindow& window = *program.graphWindow;
    window.ClearScreen();
    window.DrawImageTicks();
    window.DrawTickLabels();
    window.DrawAxes();
  }
  ProcessEvents();
}

// The graph is laid out for the window's new size, which leaves the old picture out of
// place: it is cleared as after Change Axes and, when something was drawn on it, the
// current function is drawn again.
void OnResized(Program& program) {
  GraphWindow& window = *program.graphWindow;
  const bool drawn = program.state.graphDrawn;
  window.LayoutGraph();
  window.ClearScreen();
  window.DrawImageTicks();
  window.DrawTickLabels();
  window.DrawAxes();
  ProcessEvents();
  if (drawn) OnDraw(program);
}

// The title is shown after Cancel too; it is then the old one.
void OnGraphTitle(Program& program) {
  program.settings().EditGraphTitle();
  program.graphWindow->CaptureGraph();
  program.graphWindow->ShowTitle(program.state.graphTitle);
}

void OnLabelAxes(Program& program) {
  program.settings().EditAxisLabels();
  program.graphWindow->CaptureGraph();
}

}  // namespace grafyx
