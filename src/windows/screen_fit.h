#pragma once

#include <QRect>

class QWidget;

namespace grafyx {

// Keeping windows whole on the screen.
//
// The program places several windows at fixed pixel positions and sizes, which a small
// screen or a high scale factor (QT_SCALE_FACTOR=2) can push past the screen's edge.
// KeepWindowsOnScreen(), run once at start-up, fits every top-level window each time it
// is shown, so no window needs its own code for it. A window moved or resized while it is
// shown can be fitted again with FitOnScreen(window).
//
// A window that may be shrunk needs a layout or a scroll area so that all of its content
// stays reachable; a fixed-size window is only moved (its title bar stays on the screen).

// The frame moved inside `area`, and made no larger than `area`.
QRect FrameInside(const QRect& frame, const QRect& area);

// Moves the window's frame (title bar and borders included) inside its screen's
// available area, shrinking the window where it is larger, never below its minimum size.
void FitOnScreen(QWidget& window);

// Fits every top-level window, dialogs and tool windows included, whenever it is shown.
// Running it again does nothing.
void KeepWindowsOnScreen();

}  // namespace grafyx
