#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace grafyx {

// Keeping windows whole on the screen.
//
// The program places several windows at fixed pixel positions and sizes, which a small
// screen or a high scale factor (QT_SCALE_FACTOR=2) can push past the screen's edge.
// KeepWindowsOnScreen(), run once at start-up, fits every top-level window each time it
// is shown, again once the window manager has framed it (only then is the frame's real
// size known), and whenever the program moves or resizes it while it is shown, so no
// window needs its own code for it. Where the user drags a window stays the user's choice.
//
// A window that may be shrunk needs a layout or a scroll area so that all of its content
// stays reachable; a fixed-size window is only moved (its title bar stays on the screen).

// The window's frame margins: its own once the window manager has framed it, before
// that those of a shown window of the program of the same kind, or a generous guess.
QMargins FrameMargins(const QWidget& window);

// The frame moved inside `area`, and made no larger than `area`.
QRect FrameInside(const QRect& frame, const QRect& area);

// Moves the window's frame (title bar and borders included) inside its screen's
// available area, shrinking the window where it is larger, never below its minimum size.
// Before the window is framed, its frame is taken to be like that of a shown window of
// the program, and its corner to be at pos().
void FitOnScreen(QWidget& window);

// Fits every top-level window, dialogs and tool windows included, whenever it is shown.
// Running it again does nothing.
void KeepWindowsOnScreen();

}  // namespace grafyx
