#pragma once

namespace grafyx {

struct Appearance;
struct FunctionTexts;
class GraphWindow;
class Interaction;
class PreviousFunctionsDialog;

// The Previous Functions dialog: lists the history of the current mode in the colours
// the functions were drawn in, and makes the chosen entry the current function.
void ChooseFromHistory(FunctionTexts& texts, Appearance& looks, Interaction& ui,
                       PreviousFunctionsDialog& dlg, GraphWindow& screen);

}  // namespace grafyx
