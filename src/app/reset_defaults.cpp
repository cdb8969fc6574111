#include "app/reset_defaults.h"

#include "app/numeric_commands.h"
#include "graph/draw_session.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/draw_results.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/world_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {

void ModeChoice::ResetDefaults() {
  GraphWindow& screen = windows_.graph;

  renewForNewMode_();

  const QSize screenSize = screenSize_();
  geometry_.screenHeight = screenSize.height();
  geometry_.screenWidth = screenSize.width();
  const WindowSize window = GraphWindowSize(geometry_.screenWidth, geometry_.screenHeight);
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
  GraphWindow& screen = windows_.graph;
  texts_.plotMode = mode;
  if (texts_.plotMode == PlotMode::kRectangular || texts_.plotMode == PlotMode::kDataPoints ||
      texts_.plotMode == PlotMode::kIntegration) {
    world_.domainStart = -5;
    world_.domainEnd = 5;
    results_.newtonListed = false;
  }
  results_.valuesListed = false;
  ResetDefaults();
  numeric_.PrepareWindowsForMode();
  if (texts_.plotMode == PlotMode::kDataPoints) results_.valuesListed = true;
  // A window that is already open is laid out again for the new mode, as on first showing.
  if (screen.isVisible()) {
    screen.ShowForMode();
  } else {
    screen.show();
  }
  screen.raise();
  screen.activateWindow();
  ProcessEvents();
  if (texts_.plotMode == PlotMode::kDataPoints) {
    ui_.ShowMessage(QStringLiteral("Click on Data Table to enter your data"));
    // The message may belong to the main menu, which came forward with it.
    screen.raise();
    screen.activateWindow();
  }
}

void QuitFromMainMenu(FunctionTexts& texts, Interaction& ui, MainMenuWindow& mainMenu) {
  const PlotMode previousMode = texts.plotMode;
  texts.plotMode = PlotMode::kQuit;
  ui.Beep();
  // Kept open when the user chose to keep unsaved data: the program goes on as it was.
  if (!mainMenu.close()) texts.plotMode = previousMode;
}

}  // namespace grafyx
