/*
 * A main window that titles itself from the current plot mode each time it is shown, running that
 * step behind the program's command guard.
 */
#include "app/screen_window.h"

#include "app/program.h"

namespace grafyx {

TScreen1::TScreen1(Program& program) : program_(program) {
  setObjectName(QStringLiteral("Screen1"));
  FormCreate();
}

void TScreen1::FormCreate() {}

void TScreen1::FormShow() {
  setWindowTitle(QString::fromUtf8(ModeCaption(program_.state.plotMode)));
}

void TScreen1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  program_.Guard([this] { FormShow(); });
}

}  // namespace grafyx
