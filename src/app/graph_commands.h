#pragma once

namespace grafyx {

struct AppState;
class CommandConnection;
class DataCommands;
class DrawCommand;
class DrawSession;
class DrawingColorsWindow;
class FunctionEditor;
class FunctionValuesWindow;
class GraphWindow;
class Interaction;
class MainMenuWindow;
class NumericCommands;
class ParameterSlidersWindow;
class PreviousFunctionsDialog;
class ReferenceLines;
class SettingsDialogs;

// Every command of the graph window's menu and controls but those another area connects.
// The settings dialogs, the Draw command, the function editor and the reference lines
// have files of their own; this area hands their commands on.
class GraphCommands {
 public:
  struct Windows {
    GraphWindow& graph;
    MainMenuWindow& mainMenu;
    FunctionValuesWindow& functionValues;
    PreviousFunctionsDialog& previousFunctions;
    DrawingColorsWindow& colors;
    ParameterSlidersWindow& sliders;
  };
  // The areas whose commands the graph window offers, or which its Exit closes.
  struct Areas {
    DrawCommand& draw;
    SettingsDialogs& settings;
    FunctionEditor& functionEditor;
    ReferenceLines& referenceLines;
    NumericCommands& numeric;
    DataCommands& data;
  };
  GraphCommands(AppState& state, Interaction& ui, DrawSession& session, const Windows& windows,
                const Areas& areas)
      : state_(state), ui_(ui), session_(session), windows_(windows), areas_(areas) {}

  void Connect(const CommandConnection& connection);

  void OnDraw();
  void OnCancelDraw();
  void OnDrawSpeed();
  void OnFunction();
  void OnVerticalLine();
  void OnRay();
  void OnPreviousFunctions();
  void OnListFunctionValues();
  void OnExit();
  void OnClearScreen();
  void OnDrawAxes();
  void OnChangeAxes();
  void OnGraphTitle();
  void OnLabelAxes();
  void OnResized();

 private:
  AppState& state_;
  Interaction& ui_;
  DrawSession& session_;
  Windows windows_;
  Areas areas_;
};

}  // namespace grafyx
