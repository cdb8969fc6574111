#pragma once

#include <QObject>

class QWidget;

namespace grafyx {

// Gives every control of `window` a name a screen reader can say, where Qt finds none of
// its own. Qt says a button's caption and the text of an edit's buddy label; an edit,
// spin box, slider, list or text box without a buddy is nameless, and a button whose
// caption is empty or one character says next to nothing. Such an edit gets the label
// beside it (left, on its row) as its buddy, else the label above it, so the name
// follows the label's text; where a row label stands further left, past other controls,
// the name is the label above and the row label ("Start [a]"). Such a button takes the
// label right of it into its name. A control with no label at all is named after its
// window. Controls that already have a name or a buddy are left as they are.
void NameControls(QWidget& window);

// Names the controls of each window as it is shown, so that windows made later and
// controls placed by layouts are named too. Installed on the application, it lives as
// long as the program.
class ControlNaming final : public QObject {
 public:
  ControlNaming();
  ~ControlNaming() override;
  ControlNaming(const ControlNaming&) = delete;
  ControlNaming& operator=(const ControlNaming&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace grafyx
