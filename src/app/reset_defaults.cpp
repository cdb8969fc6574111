#include "app/reset_defaults.h"

#include "app/numeric_commands.h"
#include "graph/draw_session.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/app_state.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

void ModeChoice::ResetDefaults() {
  AppState& s = state_;
  GraphWindow& screen = windows_.graph;

  RenewForNewMode(s);

  const QSize screenSize = screenSize_();
  s.screenHeight = screenSize.height();
  s.screenWidth = screenSize.width();
  const WindowSize window = GraphWindowSize(s.screenWidth, s.screenHeight);
  // The frame goes at (10, 10), title bar included; the client area gets the size.
  screen.resize(window.width, window.height);
  screen.move(10, 10);
  session_.SetPace(DrawFlow::kDefaultDelay);
  session_.EndSweep();
  screen.ResetControls();
  screen.ShowDrawReason({});  // the last graph's hint is not the new mode's
  windows_.sliders.Reset();
  session_.RequestStop();
}

void ModeChoice::ChooseMode(PlotMode mode) {
  AppState& s = state_;
  GraphWindow& screen = windows_.graph;
  s.plotMode = mode;
  if (s.plotMode == PlotMode::kRectangular || s.plotMode == PlotMode::kDataPoints ||
      s.plotMode == PlotMode::kIntegration) {
    s.domainStart = -5;
    s.domainEnd = 5;
    s.newtonListed = false;
  }
  s.valuesListed = false;
  ResetDefaults();
  numeric_.PrepareWindowsForMode();
  if (s.plotMode == PlotMode::kDataPoints) s.valuesListed = true;
  // A window that is already open is laid out again for the new mode, as on first showing.
  if (screen.isVisible()) {
    screen.ShowForMode();
  } else {
    screen.show();
  }
  screen.raise();
  screen.activateWindow();
  ProcessEvents();
  if (s.plotMode == PlotMode::kDataPoints) {
    ui_.ShowMessage(QStringLiteral("Click on Data Table to enter your data"));
    // The message may belong to the main menu, which came forward with it.
    screen.raise();
    screen.activateWindow();
  }
}

void QuitFromMainMenu(AppState& state, Interaction& ui, MainMenuWindow& mainMenu) {
  const PlotMode previousMode = state.plotMode;
  state.plotMode = PlotMode::kQuit;
  ui.Beep();
  // Kept open when the user chose to keep unsaved data: the program goes on as it was.
  if (!mainMenu.close()) state.plotMode = previousMode;
}

}  // namespace grafyx
