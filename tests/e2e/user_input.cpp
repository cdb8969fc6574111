/*
 * Drives the running program as a user would. Keys go through QTest to whichever window holds the
 * focus, clicks follow a pointer move onto the widget, and menus are walked by the object names of
 * their actions. WaitUntil spins the event loop through QTest::qWaitFor, while ActWhen polls on a
 * timer inside the loop the program itself runs. A missing window, button, menu item or file type
 * is reported through gtest's ADD_FAILURE or EXPECT, and the helper then returns instead of going
 * on.
 */
#include "e2e/user_input.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace grafyx::e2e {

namespace {

// Searches only the container's own actions, never submenus, which ChooseMenuItem reaches step by
// step; nullptr when no object name matches.
QAction* ItemNamed(const QWidget& container, const char* name) {
  for (QAction* item : container.actions()) {
    if (item->objectName() == QLatin1String(name)) return item;
  }
  return nullptr;
}

// Any container that is not a QMenuBar is cast to a QMenu; ChooseMenuItem passes only the menu bar
// or an item's submenu.
QRect PlaceOf(QWidget& container, QAction* item) {
  if (auto* bar = qobject_cast<QMenuBar*>(&container)) return bar->actionGeometry(item);
  return static_cast<QMenu&>(container).actionGeometry(item);
}

// The pointer rests on the item before the click, as a hand on a mouse does.
void PointAndClick(QWidget& container, QPoint at) {
  QTest::mouseMove(&container, at);
  QTest::mouseClick(&container, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, int ms) {
  return QTest::qWaitFor(condition, ms);
}

void ActWhen(QObject& context, std::function<bool()> condition, std::function<void()> action,
             int ms) {
  // The timer is parented to `context`, so it is destroyed with that object if the condition never
  // comes first.
  auto* look = new QTimer(&context);
  look->setInterval(5);
  // The limit counts from when the action is set out, not from the first poll; `since` is copied
  // into the lambda.
  QElapsedTimer since;
  since.start();
  QObject::connect(look, &QTimer::timeout, look,
                   [look, since, ms, condition = std::move(condition), action = std::move(action)] {
                     if (condition()) {
                       // deleteLater defers the deletion to the event loop, so the timer stays
                       // valid while this lambda runs; stop keeps it from firing again while the
                       // action lets events run.
                       look->deleteLater();
                       look->stop();
                       action();
                     } else if (since.hasExpired(ms)) {
                       look->deleteLater();
                       look->stop();
                       ADD_FAILURE() << "what the step waited for did not come in " << ms << " ms";
                     }
                   });
  look->start();
}

bool WaitInFront(QWidget& widget) {
  QWidget* window = widget.window();
  // An active window is not enough for keys: Press sends them to QGuiApplication::focusWindow(),
  // so the wait also needs this window's handle to be that focus window.
  const bool inFront = QTest::qWaitForWindowActive(window, 3000) && WaitUntil([window] {
                         return QGuiApplication::focusWindow() == window->windowHandle();
                       });
  EXPECT_TRUE(inFront) << "the window \"" << window->windowTitle().toStdString()
                       << "\" did not come to the front";
  return inFront;
}

bool BringToFront(QWidget& widget) {
  QWidget* window = widget.window();
  // Raises and activates only a window that is not active; WaitInFront checks the focus either
  // way.
  if (!window->isActiveWindow()) {
    window->raise();
    window->activateWindow();
  }
  return WaitInFront(*window);
}

void Press(int key, Qt::KeyboardModifiers modifiers) {
  QWindow* focused = QGuiApplication::focusWindow();
  // With no focus window a key has nowhere to go, so the step fails and the key is dropped.
  if (focused == nullptr) {
    ADD_FAILURE() << "no window has the keyboard focus";
    return;
  }
  QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
}

void Type(const QString& text) {
  // The focus window is looked up for each character, because a key can move the focus, as Enter
  // does when it closes a dialog.
  for (const QChar c : text) {
    QWindow* focused = QGuiApplication::focusWindow();
    if (focused == nullptr) {
      ADD_FAILURE() << "no window has the keyboard focus";
      return;
    }
    // QChar::toLatin1 gives 0 for characters outside Latin-1, so only Latin-1 text is typed as
    // written.
    QTest::keyClick(focused, c.toLatin1());
  }
}

void Click(QWidget& widget, QPoint at) {
  // A null point, (0,0), stands for the centre, so a widget's own top-left corner cannot be
  // clicked this way.
  const QPoint place = at.isNull() ? widget.rect().center() : at;
  QTest::mouseMove(&widget, place);
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, place);
}

void ClickButton(QWidget& dialog, const QString& caption) {
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    // Captions are compared without their mnemonic '&', so "&Yes" matches "Yes". Hidden buttons
    // are skipped, and the first match in findChildren order is clicked.
    if (button->isVisible() && button->text().remove('&') == caption) {
      Click(*button);
      return;
    }
  }
  ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" in \""
                << dialog.windowTitle().toStdString() << "\"";
}

void ChooseMenuItem(QMainWindow& window, std::initializer_list<const char*> path) {
  QWidget* container = window.menuBar();
  for (const char* name : path) {
    QAction* item = ItemNamed(*container, name);
    if (item == nullptr) {
      ADD_FAILURE() << "no menu item " << name;
      return;
    }
    PointAndClick(*container, PlaceOf(*container, item).center());
    // An item with no submenu is the command itself: clicking it ends the walk, and any names
    // after it are ignored.
    if (item->menu() == nullptr) return;
    QMenu* menu = item->menu();
    // The next name is looked up only once the submenu is shown, since clicking needs its item
    // geometry.
    if (!WaitUntil([menu] { return menu->isVisible(); })) {
      ADD_FAILURE() << "the menu " << name << " did not open";
      return;
    }
    container = menu;
  }
}

bool ChooseFileType(QFileDialog& dialog, const QString& type) {
  // Finds the type box by the object name it carries in Qt's widget-based file dialog; a dialog
  // without it fails the step.
  auto* box = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  EXPECT_NE(box, nullptr) << "the file dialog has no file type box";
  if (box == nullptr) return false;
  const int row = box->findText(type);
  EXPECT_GE(row, 0) << "no file type \"" << type.toStdString() << "\"";
  if (row < 0) return false;
  Click(*box);
  QAbstractItemView* list = box->view();
  const bool listOpened = WaitUntil([list] { return list->isVisible(); });
  EXPECT_TRUE(listOpened) << "the type list did not open";
  if (!listOpened) return false;
  // A click that comes as quickly as a double click after opening the list is ignored.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // Clicks the centre of the row's rectangle, given by visualRect in the popup list's viewport
  // coordinates.
  Click(*list->viewport(), list->visualRect(box->model()->index(row, 0)).center());
  EXPECT_TRUE(WaitUntil([list] { return !list->isVisible(); })) << "the type list stayed open";
  EXPECT_EQ(box->currentText().toStdString(), type.toStdString());
  return box->currentText() == type;
}

void CloseByWindowManager(QWidget& window) {
  // wmctrl's -i reads the window id as a number, so the X window id is written in hex with a 0x
  // prefix, for example 0x3a00007; -c has the window manager close it as its close box does.
  const QString id = QStringLiteral("0x%1").arg(window.winId(), 0, 16);
  EXPECT_EQ(
      QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id}),
      0)
      << "wmctrl could not ask the window manager to close the window";
}

QString DialogText(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
  }
  // simplified() turns every run of spaces and line breaks into one space, so "Save the\nFile?"
  // reads as "Save the File?".
  return texts.join(' ').simplified();
}

}  // namespace grafyx::e2e
