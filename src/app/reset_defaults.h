#pragma once

#include <QSize>
#include <functional>

#include "state/plot_mode.h"

namespace grafyx {

struct WorldWindow;
struct FunctionTexts;
struct DrawResults;
struct GraphGeometry;
class DrawSession;
class GraphWindow;
class Interaction;
class MainMenuWindow;
class NumericCommands;
class ParameterSlidersWindow;

// The main menu's mode choice and the reset it makes.
class ModeChoice {
 public:
  // The parts of the state it works on.
  struct Parts {
    WorldWindow& world;
    FunctionTexts& texts;
    DrawResults& results;
    GraphGeometry& geometry;
  };

  struct Windows {
    GraphWindow& graph;
    ParameterSlidersWindow& sliders;
  };
  // `screenSize` is read at each reset; tests set it to lay out a known screen.
  // `renewForNewMode` starts the state afresh for a new mode, keeping what carries.
  ModeChoice(const Parts& parts, std::function<void()> renewForNewMode, Interaction& ui,
             DrawSession& session, const std::function<QSize()>& screenSize, const Windows& windows,
             NumericCommands& numeric)
      : world_(parts.world),
        texts_(parts.texts),
        results_(parts.results),
        geometry_(parts.geometry),
        renewForNewMode_(std::move(renewForNewMode)),
        ui_(ui),
        session_(session),
        screenSize_(screenSize),
        windows_(windows),
        numeric_(numeric) {}

  // Puts the state and the companion windows back to their defaults.
  void ResetDefaults();
  // Sets plotMode to `mode` (any but quit), prepares it and opens the graph window.
  void ChooseMode(PlotMode mode);

 private:
  WorldWindow& world_;
  FunctionTexts& texts_;
  DrawResults& results_;
  GraphGeometry& geometry_;
  std::function<void()> renewForNewMode_;
  Interaction& ui_;
  DrawSession& session_;
  const std::function<QSize()>& screenSize_;
  Windows windows_;
  NumericCommands& numeric_;
};

// Choice 6: sets plotMode to quit, beeps and closes the main menu, which ends the program.
void QuitFromMainMenu(FunctionTexts& texts, Interaction& ui, MainMenuWindow& mainMenu);

}  // namespace grafyx
