#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "app/command_connection.h"
#include "data/data_table.h"
#include "graph/draw_session.h"
#include "state/app_state.h"

namespace grafyx {

class Interaction;
class MainMenuWindow;
class ControlNaming;
class MenuKeys;
class Workspace;

// The running program: the one AppState record, the drawing session, the data table and
// the main menu, made at start-up, and the workspace behind the menu: its windows and the
// command areas that tie them to the core, made when the student first goes past the
// menu (or the program first needs one of them) and taken down before the menu.
class Program {
 public:
  explicit Program(Interaction& ui);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void ShowMainMenu();
  // Opens the lesson named on the command line once the event loop runs.
  void OpenLessonAtStart(const QString& path);

 private:
  friend class ProgramView;

  // The workspace, made on the first call.
  Workspace& workspace();
  void ConnectMainMenu();
  // Runs one user command behind the command boundary.
  void Guard(const std::function<void()>& command);

  AppState state_;
  // Starts, paces and stops every drawing; the only writer of the drawing flags.
  DrawSession drawSession_{state_};
  Interaction& ui_;
  // The screen size read by the reset; tests set it to lay out a known screen.
  std::function<QSize()> screenSize_;
  // The data table, which the data window shows and the data commands work on.
  DataTable table_;
  // The keyboard and the screen reader reach every window: F10 and the menu keys, and a
  // name for each control.
  std::unique_ptr<MenuKeys> menuKeys_;
  std::unique_ptr<ControlNaming> controlNaming_;
  std::unique_ptr<MainMenuWindow> mainMenu_;
  // How the areas connect their commands.
  CommandConnection connection_;
  // Last, so that it goes first.
  std::unique_ptr<Workspace> workspace_;
};

// The short product title given to the application at start-up.
inline constexpr const char* kApplicationTitle = "Grafyx";

// Gives the running application its title and the Fusion style, so that the colours
// the windows set show the same on every platform theme.
void StyleApplication();

}  // namespace grafyx
