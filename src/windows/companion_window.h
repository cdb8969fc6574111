#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace grafyx {

// A companion window (colours, sliders, the rule chooser, a listing) stays beside the
// window it serves. Made a tool window of that owner, it is kept above the owner by the
// window manager: drawing on the owner or clicking it never hides the companion, and a
// dialog the companion opens goes above both.

// Makes `window` a tool window of `owner`, once; a shown window stays where it is.
// Enter presses its default button (or the push button with the focus), as in a dialog.
void KeepAboveOwner(QWidget& window, QWidget& owner);

// Moves a window that is about to be shown to the nearest place where it covers none of
// `keepClear` (rectangles on the screen), within its screen, where the screen allows.
void MoveClearOf(QWidget& window, const std::vector<QRect>& keepClear);

// Marks a companion of the graph window that opens where it would hide the graph
// window's menu bar, integration results or pointer readout (the function values, the
// rule chooser, the colours): ShowAboveOwner moves it clear of them.
void LeaveGraphPartsInSight(QWidget& window);

// Shows `window` above `owner`, brings it forward and gives it the keyboard. A window
// marked by LeaveGraphPartsInSight that was not open is first moved clear of the graph
// window's parts (GraphWindow::PartsToKeepInSight).
void ShowAboveOwner(QWidget& window, QWidget& owner);

}  // namespace grafyx
