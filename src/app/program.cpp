#include "app/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>

#include "app/main_window.h"
#include "app/screen_window.h"
#include "dialogs/axes_dlg.h"
#include "dialogs/domain_dlg.h"
#include "dialogs/func_list.h"
#include "dialogs/param_dlg.h"
#include "expr/change1_dlg.h"
#include "graph/func_dlg.h"
#include "platform/command_guard.h"

namespace grafyx {

namespace {

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : QSize(1024, 768);
}

}  // namespace

Program::Program(Interaction& ui_) : ui(ui_), screenSize(PrimaryScreenSize) {
  Main1 = std::make_unique<TMain1>(*this);
  Screen1 = std::make_unique<TScreen1>(*this);
  Change1Dlg = std::make_unique<TChange1Dlg>(*this);
  AxesDlg = std::make_unique<TAxesDlg>(*this);
  DomainDlg = std::make_unique<TDomainDlg>(*this);
  FuncList = std::make_unique<TFuncList>(*this);
  FuncDlg = std::make_unique<TFuncDlg>(*this);
  ParamDlg = std::make_unique<TParamDlg>(*this);
  Main1->PlacePanels();
}

Program::~Program() {
  // Companion windows go before the windows they belong to.
  ParamDlg.reset();
  FuncDlg.reset();
  FuncList.reset();
  DomainDlg.reset();
  AxesDlg.reset();
  Change1Dlg.reset();
  Screen1.reset();
  Main1.reset();
}

void StyleApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
}

void Program::Guard(const std::function<void()>& command) {
  RunGuarded(ui, command);
}

}  // namespace grafyx
