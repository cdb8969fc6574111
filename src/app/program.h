#pragma once

#include <QSize>
#include <functional>
#include <memory>

#include "state/app_state.h"

namespace grafyx {

class Interaction;
class TMain1;
class TScreen1;
class TChange1Dlg;
class TAxesDlg;
class TDomainDlg;
class TFuncList;
class TFuncDlg;
class TParamDlg;

// The running program: the one AppState record, the interaction seam and the windows,
// created once in a fixed order and destroyed in reverse when the program ends.
class Program {
 public:
  explicit Program(Interaction& ui);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  AppState state;
  Interaction& ui;
  // The screen size read by the reset; tests set it to lay out a known screen.
  std::function<QSize()> screenSize;

  // The windows, in creation order.
  std::unique_ptr<TMain1> Main1;
  std::unique_ptr<TScreen1> Screen1;
  std::unique_ptr<TChange1Dlg> Change1Dlg;
  std::unique_ptr<TAxesDlg> AxesDlg;
  std::unique_ptr<TDomainDlg> DomainDlg;
  std::unique_ptr<TFuncList> FuncList;
  std::unique_ptr<TFuncDlg> FuncDlg;
  std::unique_ptr<TParamDlg> ParamDlg;

  // Runs one user command behind the arithmetic-error boundary.
  void Guard(const std::function<void()>& command);
};

// The short product title given to the application at start-up.
inline constexpr const char* kApplicationTitle = "Grafyx";

// Gives the running application its title and the Fusion style, so that the colours
// the windows set show the same on every platform theme.
void StyleApplication();

}  // namespace grafyx
