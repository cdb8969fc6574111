#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace grafyx {

// The keys of every window's menu bar, beyond Qt's own Alt+letter. F10 puts the keyboard
// on the bar: the first title is highlighted and its menu opens; the arrow keys go from
// title to title, Enter runs a title that is a command of its own (rather than the
// window's shortcut for Enter: Draw in the graph window), Escape leaves, and the focus
// goes back where it was. Installed on the application, it lives as long as the program.
class MenuKeys final : public QObject {
 public:
  MenuKeys();
  ~MenuKeys() override;
  MenuKeys(const MenuKeys&) = delete;
  MenuKeys& operator=(const MenuKeys&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // F10 in `window`: false when it has no menu bar showing a title.
  bool OpenFirstMenu(QWidget& window);
  // Once a command has run from the bar, or the keyboard has left it.
  void GiveFocusBack();

  QPointer<QMenuBar> bar_;         // the bar F10 put the keyboard on
  QPointer<QWidget> returnFocus_;  // where the focus was before
};

}  // namespace grafyx
