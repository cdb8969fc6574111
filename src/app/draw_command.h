#pragma once

namespace grafyx {

struct EvalContext;
struct WorldWindow;
struct FunctionTexts;
struct Appearance;
struct NumericSettings;
struct DrawFlow;
struct DrawResults;
struct GraphGeometry;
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
  // The parts of the state it works on.
  struct Parts {
    EvalContext& variables;
    const WorldWindow& world;
    FunctionTexts& texts;
    Appearance& looks;
    NumericSettings& numeric;
    const DrawFlow& flow;
    DrawResults& results;
    const GraphGeometry& geometry;
  };

  struct Windows {
    GraphWindow& graph;
    EntryDialog& entry;
    FunctionValuesWindow& functionValues;
  };
  DrawCommand(const Parts& parts, Interaction& ui, DrawSession& session, const Windows& windows,
              FunctionEditor& functionEditor)
      : variables_(parts.variables),
        world_(parts.world),
        texts_(parts.texts),
        looks_(parts.looks),
        numeric_(parts.numeric),
        flow_(parts.flow),
        results_(parts.results),
        geometry_(parts.geometry),
        ui_(ui),
        session_(session),
        windows_(windows),
        functionEditor_(functionEditor) {}

  void DrawGraph();

 private:
  void ShowFormula();

  EvalContext& variables_;
  const WorldWindow& world_;
  FunctionTexts& texts_;
  Appearance& looks_;
  NumericSettings& numeric_;
  const DrawFlow& flow_;
  DrawResults& results_;
  const GraphGeometry& geometry_;
  Interaction& ui_;
  DrawSession& session_;
  Windows windows_;
  FunctionEditor& functionEditor_;
};

}  // namespace grafyx
