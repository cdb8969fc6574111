#include "app/launcher_commands.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/command_connection.h"
#include "app/program.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"
#include "windows/help_window.h"

namespace grafyx {

namespace {

// The help window belongs to the graph window: created with it at start-up, shown and
// hidden, gone with it.
HelpWindow& HelpOf(GraphWindow& window) {
  auto* help = window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (help == nullptr) help = new HelpWindow(&window);
  return *help;
}

// Beside the graph window on its right, or as far right as the screen allows.
void PlaceBeside(QWidget& help, const QWidget& window) {
  int left = window.frameGeometry().right() + 1;
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->availableGeometry();
    left = std::min(left, area.right() + 1 - help.frameGeometry().width());
    left = std::max(left, area.left());
  }
  help.move(left, window.frameGeometry().top());
}

}  // namespace

void ConnectLauncherCommands(Program& program) {
  HelpOf(*program.graphWindow);
  ConnectGraphHandler(program, GraphCommand::Help, OnHelp);
  ConnectGraphHandler(program, GraphCommand::Calculator, OnCalculator);
  ConnectGraphHandler(program, GraphCommand::MathSite, OnMathSite);
}

void OnHelp(Program& program) {
  GraphWindow& window = *program.graphWindow;
  HelpWindow& help = HelpOf(window);
  PlaceBeside(help, window);
  help.show();
  help.raise();
}

QStringList CalculatorPrograms() {
#ifdef Q_OS_WIN
  return {QStringLiteral("calc.exe")};
#else
  return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
          QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

// The first calculator that starts keeps running on its own; nothing waits for it.
void OnCalculator(Program& program) {
  const QStringList programs = CalculatorPrograms();
  for (const QString& name : programs) {
    if (program.ui.StartProgram(name)) return;
  }
  program.ui.ShowError(
      QStringLiteral("No calculator could be started (tried %1).").arg(programs.join(", ")));
}

QUrl MathSiteAddress() {
  return QUrl(QStringLiteral("https://www.quantamagazine.org/mathematics/"));
}

void OnMathSite(Program& program) {
  program.ui.OpenUrl(MathSiteAddress());
  program.graphWindow->BlinkItem(GraphCommand::MathSite);
}

}  // namespace grafyx
