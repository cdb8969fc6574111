#include "windows/companion_window.h"

#include <QWidget>

namespace grafyx {

void KeepAboveOwner(QWidget& window, QWidget& owner) {
  if (window.parentWidget() == &owner && window.windowType() == Qt::Tool) return;
  // A new parent hides the window and forgets its place: both are given back.
  const bool shown = window.isVisible();
  const QPoint place = window.pos();
  window.setParent(&owner, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
  window.move(place);
  if (shown) window.show();
}

void ShowAboveOwner(QWidget& window, QWidget& owner) {
  KeepAboveOwner(window, owner);
  window.show();
  window.raise();
}

}  // namespace grafyx
