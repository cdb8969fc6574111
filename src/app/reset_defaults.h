#pragma once

#include <QSize>
#include <functional>

#include "state/plot_mode.h"

namespace grafyx {

struct AppState;
class DrawSession;
class GraphWindow;
class Interaction;
class MainMenuWindow;
class NumericCommands;
class ParameterSlidersWindow;

// The main menu's mode choice and the reset it makes.
class ModeChoice {
 public:
  struct Windows {
    GraphWindow& graph;
    ParameterSlidersWindow& sliders;
  };
  // `screenSize` is read at each reset; tests set it to lay out a known screen.
  ModeChoice(AppState& state, Interaction& ui, DrawSession& session,
             const std::function<QSize()>& screenSize, const Windows& windows,
             NumericCommands& numeric)
      : state_(state),
        ui_(ui),
        session_(session),
        screenSize_(screenSize),
        windows_(windows),
        numeric_(numeric) {}

  // Puts AppState and the companion windows back to their defaults.
  void ResetDefaults();
  // Sets plotMode to `mode` (any but quit), prepares it and opens the graph window.
  void ChooseMode(PlotMode mode);

 private:
  AppState& state_;
  Interaction& ui_;
  DrawSession& session_;
  const std::function<QSize()>& screenSize_;
  Windows windows_;
  NumericCommands& numeric_;
};

// Choice 6: sets plotMode to quit, beeps and closes the main menu, which ends the program.
void QuitFromMainMenu(AppState& state, Interaction& ui, MainMenuWindow& mainMenu);

}  // namespace grafyx
