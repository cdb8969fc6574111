#include "windows/companion_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "windows/clear_place.h"
#include "windows/graph_window.h"
#include "windows/screen_fit.h"

namespace grafyx {

namespace {

constexpr const char* kLeavesGraphPartsInSight = "leavesGraphPartsInSight";

// The button Enter presses in `window`: a push button with the focus, else the window's
// default button, if either is there to press.
QPushButton* ButtonForEnter(QWidget& window) {
  if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
      focused != nullptr && focused->window() == &window) {
    return focused;
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
  }
  return nullptr;
}

// A dialog presses its default button on Enter by itself; a plain window does not. An
// Enter that no control of the window took presses the window's default button there too.
class EnterPressesDefault final : public QObject {
 public:
  explicit EnterPressesDefault(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("EnterPressesDefault"));
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QPushButton* button = ButtonForEnter(window_);
    if (button == nullptr) return false;
    button->click();
    return true;
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepAboveOwner(QWidget& window, QWidget& owner) {
  if (qobject_cast<QDialog*>(&window) == nullptr &&
      window.findChild<EnterPressesDefault*>(QStringLiteral("EnterPressesDefault"),
                                             Qt::FindDirectChildrenOnly) == nullptr) {
    new EnterPressesDefault(window);
  }
  if (window.parentWidget() == &owner && window.windowType() == Qt::Tool) return;
  // A new parent hides the window and forgets its place: both are given back.
  const bool shown = window.isVisible();
  const QPoint place = window.pos();
  window.setParent(&owner, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
  window.move(place);
  if (shown) window.show();
}

void MoveClearOf(QWidget& window, const std::vector<QRect>& keepClear) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QMargins margins = FrameMargins(window);
  const QRect wanted(window.pos(), window.size().grownBy(margins));
  const QRect placed = ClearPlace(wanted, keepClear, screen->availableGeometry());
  if (placed.topLeft() != wanted.topLeft()) window.move(placed.topLeft());
}

void LeaveGraphPartsInSight(QWidget& window) {
  window.setProperty(kLeavesGraphPartsInSight, true);
}

void ShowAboveOwner(QWidget& window, QWidget& owner) {
  KeepAboveOwner(window, owner);
  // A window already open stays where it is, perhaps where the user put it.
  const auto* graph = qobject_cast<const GraphWindow*>(&owner);
  if (graph && !window.isVisible() && window.property(kLeavesGraphPartsInSight).toBool()) {
    MoveClearOf(window, graph->PartsToKeepInSight());
  }
  window.show();
  window.raise();
  // The user asked for the window: the keys go to it, not to the owner behind it.
  window.activateWindow();
}

}  // namespace grafyx
