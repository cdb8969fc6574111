#pragma once

namespace grafyx {

struct EvalContext;
struct WorldWindow;
struct FunctionTexts;
struct Appearance;
struct DrawResults;
struct GraphGeometry;
class CommandConnection;
class DrawSession;
class FunctionValuesWindow;
class GraphWindow;
class Interaction;
class ParameterSlidersWindow;

// The parameter sliders: the graph window's Sliders command, the four value controls,
// their Start and End fields, Close, and the part Clear Screen plays.
class SliderCommands {
 public:
  // The parts of the state it works on.
  struct Parts {
    EvalContext& variables;
    const WorldWindow& world;
    FunctionTexts& texts;
    const Appearance& looks;
    DrawResults& results;
    const GraphGeometry& geometry;
  };

  // A sweep step traces through `functionValues`, which lists no rows meanwhile.
  SliderCommands(const Parts& parts, DrawSession& session, GraphWindow& screen,
                 ParameterSlidersWindow& sliders, FunctionValuesWindow& functionValues)
      : variables_(parts.variables),
        world_(parts.world),
        texts_(parts.texts),
        looks_(parts.looks),
        results_(parts.results),
        geometry_(parts.geometry),
        session_(session),
        screen_(screen),
        sliders_(sliders),
        functionValues_(functionValues) {}

  void Connect(const CommandConnection& connection);

  // Shows the slider window on top, its fields showing the current limits.
  void OpenSliders();
  // Parameter `slider` (0 = a .. 3 = d) takes its control's value and the current
  // function is drawn again at full speed, over a fresh graph when "Erase" is ticked.
  void StepSlider(int slider);
  // A Start field that reads as a number sets the lower limit (rounded).
  void SetSliderStart(int slider);
  // An End field sets the upper limit; one not above Start becomes Start + 1.
  void SetSliderEnd(int slider);
  // A Start or End field left holding no limit says so and shows the limit in force.
  void LeaveLimitField(int slider, bool start, Interaction& ui);
  // Hides the window; the draw speed goes back to position 1 with a 1 ms delay.
  void CloseSliders();
  // Clear Screen hides the window, places it beside the graph and ticks "Erase".
  void PutSlidersAside();

 private:
  void EraseGraphImage();
  void TraceForMode();

  EvalContext& variables_;
  const WorldWindow& world_;
  FunctionTexts& texts_;
  const Appearance& looks_;
  DrawResults& results_;
  const GraphGeometry& geometry_;
  DrawSession& session_;
  GraphWindow& screen_;
  ParameterSlidersWindow& sliders_;
  FunctionValuesWindow& functionValues_;
};

}  // namespace grafyx
