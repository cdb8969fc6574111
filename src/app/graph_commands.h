#pragma once

namespace grafyx {

struct WorldWindow;
struct FunctionTexts;
struct Appearance;
struct DataChoices;
struct DrawResults;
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
  // The parts of the state it works on.
  struct Parts {
    const WorldWindow& world;
    FunctionTexts& texts;
    Appearance& looks;
    DataChoices& data;
    DrawResults& results;
  };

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
  GraphCommands(const Parts& parts, Interaction& ui, DrawSession& session, const Windows& windows,
                const Areas& areas)
      : world_(parts.world),
        texts_(parts.texts),
        looks_(parts.looks),
        data_(parts.data),
        results_(parts.results),
        ui_(ui),
        session_(session),
        windows_(windows),
        areas_(areas) {}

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
  const WorldWindow& world_;
  FunctionTexts& texts_;
  Appearance& looks_;
  DataChoices& data_;
  DrawResults& results_;
  Interaction& ui_;
  DrawSession& session_;
  Windows windows_;
  Areas areas_;
};

}  // namespace grafyx
