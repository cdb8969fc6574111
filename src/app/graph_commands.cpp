#include "app/graph_commands.h"

#include "app/command_connection.h"
#include "app/data_commands.h"
#include "app/draw_command.h"
#include "app/function_editor.h"
#include "app/history_choice.h"
#include "app/numeric_commands.h"
#include "app/reference_lines.h"
#include "app/settings_dialogs.h"
#include "expr/formula_caption.h"
#include "graph/draw_session.h"
#include "graph/tracer.h"
#include "platform/events.h"
#include "state/appearance.h"
#include "state/data_choices.h"
#include "state/draw_results.h"
#include "state/function_texts.h"
#include "state/world_window.h"
#include "windows/companion_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

void GraphCommands::Connect(const CommandConnection& connection) {
  GraphWindow& window = windows_.graph;
  // Every command but Cancel Draw and the speed stops a running drawing first.
  auto connect = [&window, &connection, this](GraphCommand command,
                                              void (GraphCommands::*handler)()) {
    connection.Graph(window, command, [this, handler] { (this->*handler)(); });
  };
  using C = GraphCommand;
  window.OnCommand(C::CancelDraw, [this] { OnCancelDraw(); });
  window.OnCommand(C::DrawSpeed, [this] { OnDrawSpeed(); });
  connect(C::Draw, &GraphCommands::OnDraw);
  connect(C::Exit, &GraphCommands::OnExit);
  connect(C::ClearScreen, &GraphCommands::OnClearScreen);
  connect(C::DrawAxes, &GraphCommands::OnDrawAxes);
  SettingsDialogs& settings = areas_.settings;
  connection.Graph(window, C::Domain, [&settings] { settings.EditDomain(); });
  connect(C::ChangeAxes, &GraphCommands::OnChangeAxes);
  connection.Graph(window, C::StepSize, [&settings] { settings.EditStepSize(); });
  connect(C::GraphTitle, &GraphCommands::OnGraphTitle);
  connect(C::LabelAxes, &GraphCommands::OnLabelAxes);
  connection.Graph(window, C::Parameters, [&settings] { settings.EditParameters(); });
  connection.Graph(window, C::PlotAsSequence, [&window] { window.TogglePlotAsSequence(); });
  connection.Graph(window, C::JoinPoints, [&window] { window.ToggleJoinPoints(); });
  connection.Graph(window, C::RoundSymbol, [&window] { window.ChooseRoundSymbol(); });
  connection.Graph(window, C::DotSymbol, [&window] { window.ChooseDotSymbol(); });
  connect(C::Function, &GraphCommands::OnFunction);
  connect(C::VerticalLine, &GraphCommands::OnVerticalLine);
  connect(C::Ray, &GraphCommands::OnRay);
  connect(C::PreviousFunctions, &GraphCommands::OnPreviousFunctions);
  connect(C::ListFunctionValues, &GraphCommands::OnListFunctionValues);
  connect(C::Resized, &GraphCommands::OnResized);
}

// A command given during the drawing runs once the drawing has stopped; Draw given
// during a drawing thus starts it again.
void GraphCommands::OnDraw() {
  areas_.draw.DrawGraph();
}

// Visible only while a drawing runs, so in practice it stops it.
void GraphCommands::OnCancelDraw() {
  session_.ToggleByCancelButton();
}

void GraphCommands::OnDrawSpeed() {
  session_.SetPace(DrawDelayForSpeed(windows_.graph.DrawSpeedPosition()));
}

void GraphCommands::OnFunction() {
  GraphWindow& window = windows_.graph;
  areas_.functionEditor.Edit(EditorForm::Normal,
                             [&window] { window.BlinkItem(GraphCommand::Function); });
  window.SetFunctionCaption(FormulaCaption(texts_));
  window.BlinkItem(GraphCommand::Function);
}

void GraphCommands::OnVerticalLine() {
  results_.graphDrawn = true;
  areas_.referenceLines.DrawVerticalLine();
  windows_.graph.CaptureGraph();
  windows_.graph.BlinkItem(GraphCommand::VerticalLine);
}

void GraphCommands::OnRay() {
  results_.graphDrawn = true;
  areas_.referenceLines.DrawRay();
  windows_.graph.CaptureGraph();
  windows_.graph.BlinkItem(GraphCommand::Ray);
}

void GraphCommands::OnPreviousFunctions() {
  texts_.historyChoice = 1;
  ChooseFromHistory(texts_, looks_, ui_, windows_.previousFunctions, windows_.graph);
}

void GraphCommands::OnListFunctionValues() {
  windows_.graph.CaptureGraph();
  FunctionValuesWindow& list = windows_.functionValues;
  list.fileName.clear();
  list.setWindowTitle(QStringLiteral("Function Values "));
  ShowAboveOwner(list, windows_.graph);
  list.activateWindow();  // the keys go to the listing the user asked for
  const PlotMode m = texts_.plotMode;
  if (m == PlotMode::kPolar) {
    list.SetHeading(QStringLiteral("         t             R(t)"));
  } else if (m == PlotMode::kParametric) {
    list.SetHeading(QStringLiteral("         t             X(t)           Y(t)"));
  } else {
    list.SetHeading(QStringLiteral("         x             F(x)"));
  }
}

void GraphCommands::OnExit() {
  results_.graphDrawn = false;
  results_.valuesListed = false;
  windows_.colors.close();
  windows_.sliders.close();
  windows_.functionValues.hide();
  windows_.functionValues.ClearRows();
  windows_.functionValues.FlushRows();
  areas_.data.CloseDataWindows();
  areas_.numeric.CloseWindows();
  data_.statsShown = false;
  data_.regressShown = false;
  windows_.graph.hide();
  windows_.mainMenu.show();
  windows_.mainMenu.raise();
  windows_.mainMenu.activateWindow();
}

void GraphCommands::OnClearScreen() {
  results_.graphDrawn = false;
  windows_.graph.ClearScreen();
}

void GraphCommands::OnDrawAxes() {
  GraphWindow& window = windows_.graph;
  window.DrawImageTicks();
  window.DrawAxes();
  window.CaptureGraph();
  ProcessEvents();
}

// New bounds invalidate every curve drawn so far: the graph starts again empty.
void GraphCommands::OnChangeAxes() {
  areas_.settings.EditAxesBounds();
  if (world_.axesChanged) {
    GraphWindow& window = windows_.graph;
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
void GraphCommands::OnResized() {
  GraphWindow& window = windows_.graph;
  const bool drawn = results_.graphDrawn;
  window.LayoutGraph();
  window.ClearScreen();
  window.DrawImageTicks();
  window.DrawTickLabels();
  window.DrawAxes();
  ProcessEvents();
  if (drawn) OnDraw();
}

// The title is shown after Cancel too; it is then the old one.
void GraphCommands::OnGraphTitle() {
  areas_.settings.EditGraphTitle();
  windows_.graph.CaptureGraph();
  windows_.graph.ShowTitle(looks_.graphTitle);
}

void GraphCommands::OnLabelAxes() {
  areas_.settings.EditAxisLabels();
  windows_.graph.CaptureGraph();
}

}  // namespace grafyx
