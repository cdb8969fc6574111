#include "app/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>

#include "platform/command_guard.h"
#include "windows/axes_dialog.h"
#include "windows/domain_dialog.h"
#include "windows/function_entry_dialog.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameters_dialog.h"
#include "windows/previous_functions_dialog.h"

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
