#pragma once

namespace grafyx {

struct AppState;
class DrawSession;
class EntryDialog;
class FunctionEditor;
class FunctionValuesWindow;
class GraphWindow;
class Interaction;

// The Draw command: traces the current mode's function, records it in the history,
// sets the formula caption and refreshes the snapshots; says so when the step is too small
// for the range, and reopens the function editor in its error form when the trace
// stopped on a syntax error. Otherwise the status area beside the graph says why the
// graph is empty (no point had a value) or may surprise (a parameter read at 0).
class DrawCommand {
 public:
  struct Windows {
    GraphWindow& graph;
    EntryDialog& entry;
    FunctionValuesWindow& functionValues;
  };
  DrawCommand(AppState& state, Interaction& ui, DrawSession& session, const Windows& windows,
              FunctionEditor& functionEditor)
      : state_(state),
        ui_(ui),
        session_(session),
        windows_(windows),
        functionEditor_(functionEditor) {}

  void DrawGraph();

 private:
  void ShowFormula();

  AppState& state_;
  Interaction& ui_;
  DrawSession& session_;
  Windows windows_;
  FunctionEditor& functionEditor_;
};

}  // namespace grafyx
