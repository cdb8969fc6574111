#pragma once

namespace grafyx {

struct EvalContext;
struct WorldWindow;
struct Appearance;
struct DrawResults;
struct GraphGeometry;
class EntryDialog;
class GraphWindow;
class Interaction;
enum class ModalResult : int;

// The lines a student draws over the graph by hand.
class ReferenceLines {
 public:
  // The parts of the state it works on.
  struct Parts {
    const EvalContext& variables;
    const WorldWindow& world;
    const Appearance& looks;
    DrawResults& results;
    const GraphGeometry& geometry;
  };

  ReferenceLines(const Parts& parts, Interaction& ui, EntryDialog& entryDialog,
                 GraphWindow& screen);

  // "Vert": asks for x and draws x = c across the graph (again at the last x when the
  // field is left empty; a field that does not read is named in a message).
  void DrawVerticalLine();
  // "Ray": asks for an angle in radians and draws a ray from the origin, as long as the
  // distance to the upper right corner of the axes. Nothing is drawn for a bad angle,
  // which a message names.
  void DrawRay();

 private:
  ModalResult AskOneValue(const char* caption, const char* prompt, const char* label);
  void DrawLine(double x1, double y1, double x2, double y2);

  const EvalContext& variables_;
  const WorldWindow& world_;
  const Appearance& looks_;
  DrawResults& results_;
  const GraphGeometry& geometry_;
  Interaction& ui_;
  EntryDialog& entryDialog_;
  GraphWindow& screen_;
};

}  // namespace grafyx
