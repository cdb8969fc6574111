/*
 * Starts the program. A command-line reply is printed and ends the run without any window.
 * Otherwise a display must be found, and then the application is styled, the main menu is shown
 * and any lesson named on the command line is opened before the event loop runs.
 */
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/program.h"
#include "windows/qt_interaction.h"

namespace {

// Qt aborts when it finds no display; say so plainly instead.
bool DisplayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // A platform chosen through QT_QPA_PLATFORM may need no X or Wayland display, so any non-empty
  // value is taken as enough.
  if (platform != nullptr && *platform != '\0') return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const auto reply = grafyx::CommandLineReply(argc, argv)) {
    std::printf("%s\n", reply->c_str());
    return 0;
  }
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "grafyx: no display found (DISPLAY is not set); run it on a desktop, "
                 "or without one as: xvfb-run -s '-screen 0 1920x1080x24' build/default/grafyx\n");
    return 1;
  }
  QApplication app(argc, argv);
  grafyx::StyleApplication();
  grafyx::SetApplicationIcon();

  grafyx::QtInteraction ui;
  grafyx::Program program(ui);
  program.ShowMainMenu();
  // The main menu is already showing when the lesson opens.
  if (const auto lesson = grafyx::LessonArgument(argc, argv)) {
    program.OpenLessonAtStart(QFile::decodeName(lesson->c_str()));
  }
  return QApplication::exec();
}
