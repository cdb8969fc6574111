/*
 * Centres a window in the available area of its own screen, else the primary screen; with neither,
 * it stays put.
 */
#include "windows/centred_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace grafyx {

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // A window larger than the area is placed as if it just fitted.
  const QSize shown = window.size().boundedTo(area.size());
  window.move(area.center() - QPoint(shown.width() / 2, shown.height() / 2));
}

}  // namespace grafyx
