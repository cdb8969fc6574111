#pragma once

namespace grafyx {

struct AppState;
class GraphWindow;
class Interaction;
class PreviousFunctionsDialog;

// The Previous Functions dialog: lists the history of the current mode in the colours
// the functions were drawn in, and makes the chosen entry the current function.
void ChooseFromHistory(AppState& s, Interaction& ui, PreviousFunctionsDialog& dlg,
                       GraphWindow& screen);

}  // namespace grafyx
