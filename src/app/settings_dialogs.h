#pragma once

namespace grafyx {

struct EvalContext;
struct WorldWindow;
struct FunctionTexts;
struct Appearance;
class AxesDialog;
class EntryDialog;
class GraphWindow;
class Interaction;
class ParametersDialog;
class TwoFieldDialog;

// The settings dialogs. Each one presets its fields from the state, runs modally, reads
// the fields back through the number entry on OK and then applies its corrections, which
// run after Cancel as well. A blank number field keeps the old value; one that does not
// read as a number is named in a message and the dialog comes back with it selected and
// everything typed kept, so OK applies the values only when every field reads.
// None of them redraws a curve.
class SettingsDialogs {
 public:
  // The parts of the state it works on.
  struct Parts {
    EvalContext& variables;
    WorldWindow& world;
    const FunctionTexts& texts;
    Appearance& looks;
  };

  struct Dialogs {
    EntryDialog& entry;
    TwoFieldDialog& twoField;
    AxesDialog& axes;
    ParametersDialog& parameters;
  };
  SettingsDialogs(const Parts& parts, Interaction& ui, const Dialogs& dialogs, GraphWindow& screen);

  // Start and end of the x domain, or of t in the polar and parametric modes.
  void EditDomain();
  // The four world bounds; sets axesChanged when a bound changed.
  void EditAxesBounds();
  void EditStepSize();
  // The graph title, at most 50 characters.
  void EditGraphTitle();
  // The horizontal and vertical axis captions, redrawn on the graph window after OK.
  void EditAxisLabels();
  // The parameters a..f, with their captions in the graph window's parameter panel.
  void EditParameters();

 private:
  EvalContext& variables_;
  WorldWindow& world_;
  const FunctionTexts& texts_;
  Appearance& looks_;
  Interaction& ui_;
  Dialogs dialogs_;
  GraphWindow& screen_;
};

}  // namespace grafyx
