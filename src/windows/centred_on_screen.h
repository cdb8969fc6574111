#pragma once

class QWidget;

namespace grafyx {

// Places a window in the middle of its screen's available area. A window larger
// than the area starts at the area's edge instead, so that its title bar is on the screen.
void CentreOnScreen(QWidget& window);

}  // namespace grafyx
