/*
 * Gives the screen rectangles of the menu bar, results panel and pointer readout, which must stay
 * visible.
 */
#include <QFrame>
#include <QLabel>
#include <QMenuBar>

#include "windows/graph_window.h"

namespace grafyx {

namespace {

QRect OnScreen(const QWidget& part) {
  // A hidden part gives an empty rectangle.
  if (!part.isVisible()) return {};
  return QRect(part.mapToGlobal(QPoint(0, 0)), part.size());
}

}  // namespace

std::vector<QRect> GraphWindow::PartsToKeepInSight() const {
  return {OnScreen(*menuBar()), OnScreen(*resultsPanel_), OnScreen(*pointerReadout_)};
}

}  // namespace grafyx
