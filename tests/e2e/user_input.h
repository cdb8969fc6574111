#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>

class QFileDialog;
class QObject;
class QMainWindow;
class QWidget;

namespace grafyx::e2e {

// What a user does with the keyboard and the mouse. Keys go to the window that holds the
// keyboard focus, through the window system's path, so shortcuts, default buttons and
// popups see them as they see a real key; clicks go to the widget under the pointer.

// Lets the program run until `condition` holds; false when it did not within `ms`.
bool WaitUntil(const std::function<bool()>& condition, int ms = 3000);
// Sets out `action` to run inside the program's own event loop as soon as `condition`
// holds there: a key that must come while a command runs, such as a drawing, which lets
// events run. Nothing runs, and the test fails, when it has not held within `ms`.
void ActWhen(QObject& context, std::function<bool()> condition, std::function<void()> action,
             int ms = 3000);
// Waits until the window of `widget` is in front with the keyboard focus.
bool WaitInFront(QWidget& widget);
// Brings the window of `widget` to the front, as the window manager does when the user
// clicks into it, and waits until it is there.
bool BringToFront(QWidget& widget);

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(const QString& text);

// A left click, at the widget's centre unless a point is given.
void Click(QWidget& widget, QPoint at = {});
// Clicks the visible button of `dialog` captioned `caption` (ignoring its '&').
void ClickButton(QWidget& dialog, const QString& caption);

// Opens the menus of `window`'s menu bar along the item names in `path` and clicks the
// last one: {"File1", "SaveGraph1", "IncludeAxisLabels1"}.
void ChooseMenuItem(QMainWindow& window, std::initializer_list<const char*> path);

// Picks `type` in the file type box of Qt's own file dialog, with the mouse; false when
// the box or the type is missing or the list did not open.
bool ChooseFileType(QFileDialog& dialog, const QString& type);

// Asks the window manager to close `window`, as its close box does.
void CloseByWindowManager(QWidget& window);

// Every label text of a dialog, its lines and blanks run together into one line.
QString DialogText(const QWidget& dialog);

}  // namespace grafyx::e2e
