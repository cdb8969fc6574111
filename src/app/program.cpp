#include "app/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include "app/reset_defaults.h"
#include "app/workspace.h"
#include "platform/command_guard.h"
#include "platform/interaction.h"
#include "windows/accessible_names.h"
#include "windows/main_menu_window.h"
#include "windows/menu_keys.h"
#include "windows/screen_fit.h"

namespace grafyx {

namespace {

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : QSize(1024, 768);
}

}  // namespace

Program::Program(Interaction& ui)
    : ui_(ui),
      screenSize_(PrimaryScreenSize),
      menuKeys_(std::make_unique<MenuKeys>()),
      controlNaming_(std::make_unique<ControlNaming>()),
      connection_(ui, [this](std::function<void()> command) {
        drawSession_.RunOrDefer(std::move(command));
      }) {
  KeepWindowsOnScreen();
  mainMenu_ = std::make_unique<MainMenuWindow>();
  mainMenu_->PlacePanels();
  ConnectMainMenu();
}

Program::~Program() = default;

void Program::ShowMainMenu() {
  mainMenu_->show();
}

Workspace& Program::workspace() {
  if (!workspace_) {
    // The workspace is handed the record's parts one by one.
    AppState& s = state_;
    workspace_ = std::make_unique<Workspace>(Workspace::Shared{.state = s,
                                                               .variables = s,
                                                               .world = s,
                                                               .texts = s,
                                                               .looks = s,
                                                               .numeric = s,
                                                               .data = s,
                                                               .flow = s,
                                                               .results = s,
                                                               .geometry = s,
                                                               .snapshots = s,
                                                               .ui = ui_,
                                                               .session = drawSession_,
                                                               .table = table_,
                                                               .screenSize = screenSize_,
                                                               .mainMenu = *mainMenu_,
                                                               .connection = connection_});
  }
  return *workspace_;
}

void Program::ConnectMainMenu() {
  mainMenu_->OnChoice([this](PlotMode choice) {
    connection_.GuardedStoppingDraw([this, choice] {
      if (choice == PlotMode::kQuit) {
        // Asked while the lesson's mode is still in force; Quit then sets its own.
        if (workspace().SettleLessonBeforeQuit()) QuitFromMainMenu(state_, ui_, *mainMenu_);
      } else {
        workspace().ChooseMode(choice);
      }
    })();
  });
  // Closing the main menu mid-draw ends the program once the drawing has stopped; the
  // lesson and the data table are not lost without a question. The lesson comes first:
  // no answer to it changes the table, while No to the table's question empties it.
  mainMenu_->OnCloseRequest([this] {
    if (state_.drawing) {
      drawSession_.RunOrDefer([this] { mainMenu_->close(); });
      return false;
    }
    bool mayEnd = false;
    Guard([this, &mayEnd] {
      // Quit has asked about the lesson already.
      const bool lessonSettled =
          state_.plotMode == PlotMode::kQuit || workspace().SettleLessonBeforeQuit();
      mayEnd = lessonSettled && workspace().SettleTableBeforeQuit();
    });
    return mayEnd;
  });
  // Open Lesson works before the graph window is first shown.
  mainMenu_->OnOpenLesson(connection_.GuardedStoppingDraw([this] { workspace().OpenLesson(); }));
}

void Program::OpenLessonAtStart(const QString& path) {
  QTimer::singleShot(0, mainMenu_.get(), connection_.GuardedStoppingDraw([this, path] {
    workspace().OpenLessonFile(path);
  }));
}

void StyleApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
}

void Program::Guard(const std::function<void()>& command) {
  RunGuarded(ui_, command);
}

}  // namespace grafyx
