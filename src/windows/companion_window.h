#pragma once

class QWidget;

namespace grafyx {

// A companion window (colours, sliders, the rule chooser, a listing) stays beside the
// window it serves. Made a tool window of that owner, it is kept above the owner by the
// window manager: drawing on the owner or clicking it never hides the companion, and a
// dialog the companion opens goes above both.

// Makes `window` a tool window of `owner`, once; a shown window stays where it is.
void KeepAboveOwner(QWidget& window, QWidget& owner);

// Shows `window` above `owner` and brings it forward.
void ShowAboveOwner(QWidget& window, QWidget& owner);

}  // namespace grafyx
