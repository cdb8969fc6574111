#pragma once

#include <QString>
#include <optional>
#include <string>

namespace grafyx {

struct EvalContext;
struct FunctionTexts;
struct NumericSettings;
struct DrawResults;
struct GraphGeometry;
class AreaChoicesWindow;
class CommandConnection;
class EntryDialog;
class GraphWindow;
class Interaction;
class NewtonListWindow;
class SeriesWindow;
class SettingsDialogs;
enum class AreaRule : char;
enum class SeriesBound;

// The numerical commands: the graph window's Subintervals, AreaType, Zeros and Series,
// the integration-rule window and the series window.
class NumericCommands {
 public:
  // The parts of the state it works on.
  struct Parts {
    EvalContext& variables;
    FunctionTexts& texts;
    NumericSettings& numeric;
    DrawResults& results;
    const GraphGeometry& geometry;
  };

  struct Windows {
    EntryDialog& entry;
    AreaChoicesWindow& areaChoices;
    NewtonListWindow& newtonList;
    SeriesWindow& series;
  };
  // The series window offers the parameters dialog of `settings`.
  NumericCommands(const Parts& parts, Interaction& ui, GraphWindow& screen, const Windows& windows,
                  SettingsDialogs& settings)
      : variables_(parts.variables),
        texts_(parts.texts),
        numeric_(parts.numeric),
        results_(parts.results),
        geometry_(parts.geometry),
        ui_(ui),
        screen_(screen),
        windows_(windows),
        settings_(settings) {}

  void Connect(const CommandConnection& connection);

  // Integration: the number of subintervals (a plain decimal number, at most 2000), and
  // the window in which the rule is chosen.
  void OnSubintervals();
  void OnAreaType();
  void ChooseAreaRule(AreaRule rule);
  // Newton-Raphson from a start the user types; the iterations are listed modally.
  void OnZeros();
  // Puts the text cursor at the start of the iterations listing when it has content.
  void ListNewtonIterations();
  // The series window: opening it, the term editor, the range edits and the sum.
  void OnSeries();
  void EditSeriesTerm();
  void OnKthTerm();
  void OnSeriesBoundEdited(SeriesBound bound, const QString& text);
  void OnSeriesBoundLeft(SeriesBound bound);
  void OnComputeSeries();
  // The integration-rule window is offered in integration mode only, showing the rule
  // the reset chose.
  void PrepareWindowsForMode();
  // Leaving the graph window closes the series window and the rule window.
  void CloseWindows();

 private:
  void ConnectSeriesWindow(const CommandConnection& connection);
  void ShowTermCaption();
  std::optional<std::string> AcceptedEntry();

  EvalContext& variables_;
  FunctionTexts& texts_;
  NumericSettings& numeric_;
  DrawResults& results_;
  const GraphGeometry& geometry_;
  Interaction& ui_;
  GraphWindow& screen_;
  Windows windows_;
  SettingsDialogs& settings_;
};

}  // namespace grafyx
