#include "app/reset_defaults.h"

#include "app/numeric_commands.h"
#include "app/program.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

void ResetDefaults(Program& program) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;

  RenewForNewMode(s);

  const QSize screenSize = program.screenSize();
  s.screenHeight = screenSize.height();
  s.screenWidth = screenSize.width();
  const WindowSize window = GraphWindowSize(s.screenWidth, s.screenHeight);
  // The frame goes at (10, 10), title bar included; the client area gets the size.
  screen.resize(window.width, window.height);
  screen.move(10, 10);
  program.drawSession.SetPace(DrawFlow::kDefaultDelay);
  program.drawSession.EndSweep();
  screen.ResetControls();
  program.sliders->Reset();
  program.drawSession.RequestStop();
}

void ChooseMode(Program& program, PlotMode mode) {
  AppState& s = program.state;
  s.plotMode = mode;
  if (s.plotMode == kRectangular || s.plotMode == kDataPoints || s.plotMode == kIntegration) {
    s.domainStart = -5;
    s.domainEnd = 5;
    s.newtonListed = false;
  }
  s.valuesListed = false;
  ResetDefaults(program);
  program.numeric().PrepareWindowsForMode();
  if (s.plotMode == kDataPoints) s.valuesListed = true;
  // A window that is already open is laid out again for the new mode, as on first showing.
  if (program.graphWindow->isVisible()) {
    program.graphWindow->ShowForMode();
  } else {
    program.graphWindow->show();
  }
  program.graphWindow->raise();
  program.graphWindow->activateWindow();
  ProcessEvents();
  if (s.plotMode == kDataPoints) {
    program.ui.ShowMessage(QStringLiteral("Click on Data Table to enter your data"));
    // The message may belong to the main menu, which came forward with it.
    program.graphWindow->raise();
    program.graphWindow->activateWindow();
  }
}

void QuitFromMainMenu(Program& program) {
  const PlotMode previousMode = program.state.plotMode;
  program.state.plotMode = kQuit;
  program.ui.Beep();
  // Kept open when the user chose to keep unsaved data: the program goes on as it was.
  if (!program.mainMenu->close()) program.state.plotMode = previousMode;
}

}  // namespace grafyx
