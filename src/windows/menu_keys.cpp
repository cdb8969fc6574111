#include "windows/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace grafyx {

namespace {

QMenuBar* MenuBarOf(QWidget& window) {
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    if (bar->window() == &window && bar->isVisible()) return bar;
  }
  return nullptr;
}

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The title of a tool window's menu bar that Alt and a letter chooses. Qt lets the
// owner's shortcuts work in its tool windows too, so where the graph window has the same
// Alt+letter (Plot Data, even hidden, Axes, Edit) the two collide and neither runs: Alt+P
// in the function values would not print. The tool window's own title goes first.
QAction* ToolWindowTitleFor(const QObject* watched, const QKeyEvent& key) {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget == nullptr || key.modifiers() != Qt::AltModifier) return nullptr;
  QWidget* window = widget->window();
  if (window->windowType() != Qt::Tool) return nullptr;
  QMenuBar* bar = MenuBarOf(*window);
  if (bar == nullptr) return nullptr;
  const QKeySequence pressed(key.keyCombination());
  for (QAction* item : bar->actions()) {
    if (item->isVisible() && item->isEnabled() && !item->isSeparator() &&
        QKeySequence::mnemonic(item->text()) == pressed) {
      return item;
    }
  }
  return nullptr;
}

// Opens the title's menu, or runs the title when it is a command of its own.
void Choose(QAction& title) {
  if (title.menu() == nullptr) {
    title.trigger();
    return;
  }
  for (QObject* owner : title.associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) bar->setActiveAction(&title);
  }
}

}  // namespace

MenuKeys::MenuKeys() {
  QApplication::instance()->installEventFilter(this);
}

MenuKeys::~MenuKeys() {
  QApplication::instance()->removeEventFilter(this);
}

bool MenuKeys::OpenFirstMenu(QWidget& window) {
  QMenuBar* bar = MenuBarOf(window);
  if (bar == nullptr) return false;
  for (QAction* item : bar->actions()) {
    if (!item->isVisible() || !item->isEnabled() || item->isSeparator()) continue;
    if (bar != bar_) {
      if (bar_ != nullptr) disconnect(bar_, nullptr, this, nullptr);
      connect(bar, &QMenuBar::triggered, this, &MenuKeys::GiveFocusBack);
      bar_ = bar;
    }
    // The focus goes back to the window's own control, never to another window's.
    QWidget* focus = window.focusWidget();
    if (focus != bar) {
      returnFocus_ = focus;
    } else if (returnFocus_ != nullptr && returnFocus_->window() != &window) {
      returnFocus_ = nullptr;
    }
    // The bar takes the keys while a title is highlighted and no menu is open.
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(item);
    return true;
  }
  return false;
}

void MenuKeys::GiveFocusBack() {
  if (bar_ == nullptr || !bar_->hasFocus()) return;
  if (returnFocus_ != nullptr) {
    returnFocus_->setFocus(Qt::MenuBarFocusReason);
  } else {
    bar_->clearFocus();
  }
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A tool window's own title takes its Alt+letter before the owner's shortcuts.
      if (ToolWindowTitleFor(watched, *key) != nullptr) {
        event->accept();
        return true;
      }
      // Enter on a highlighted title is the bar's, before any shortcut of the window.
      auto* bar = qobject_cast<QMenuBar*>(watched);
      if (bar == nullptr || bar->activeAction() == nullptr || !IsEnter(key->key())) return false;
      event->accept();
      return true;
    }
    case QEvent::KeyRelease:
      // Escape (or a command's end) has left no title highlighted: the keyboard is done.
      if (watched == bar_ && bar_->activeAction() == nullptr) GiveFocusBack();
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (QAction* title = ToolWindowTitleFor(watched, *key)) {
        Choose(*title);
        return true;
      }
      auto* widget = qobject_cast<QWidget*>(watched);
      if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier || widget == nullptr)
        return false;
      return OpenFirstMenu(*widget->window());
    }
    default: return false;
  }
}

}  // namespace grafyx
