#pragma once

#include <QString>

namespace grafyx {

class Program;
enum class SeriesBound;

// Connects the numerical commands: the graph window's Subintervals, AreaType, Zeros and
// Series, the integration-rule window and the series window.
void ConnectNumericCommands(Program& program);

// Integration: the number of subintervals (a plain decimal number, at most 2000), and
// the window in which the rule is chosen.
void OnSubintervals(Program& program);
void OnAreaType(Program& program);
void ChooseAreaRule(Program& program, char rule);

// Newton-Raphson from a start the user types; the iterations are listed modally.
void OnZeros(Program& program);
// Puts the text cursor at the start of the iterations listing when it has content.
void ListNewtonIterations(Program& program);

// The series window: opening it, the term editor, the range edits and the sum.
void OnSeries(Program& program);
void EditSeriesTerm(Program& program);
void OnKthTerm(Program& program);
void OnSeriesBoundEdited(Program& program, SeriesBound bound, const QString& text);
void OnSeriesBoundLeft(Program& program, SeriesBound bound);
void OnComputeSeries(Program& program);

// The integration-rule window is offered in integration mode only, showing the rule
// the reset chose.
void PrepareNumericWindowsForMode(Program& program);
// Leaving the graph window closes the series window and the rule window.
void CloseNumericWindows(Program& program);

}  // namespace grafyx
