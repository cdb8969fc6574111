#pragma once

#include <QIcon>

namespace grafyx {

// The program's own icon, compiled in, in the two sizes it ships: 48 and 256 pixels.
QIcon ApplicationIcon();

// Gives the running application its icon, which every window shows, and names its installed
// launcher so a Wayland desktop shows the same icon in its task list.
void SetApplicationIcon();

}  // namespace grafyx
