#include "app/launcher_commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/command_connection.h"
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

void LauncherCommands::Connect(const CommandConnection& connection) {
  HelpOf(screen_);
  connection.Graph(screen_, GraphCommand::Help, [this] { OnHelp(); });
  connection.Graph(screen_, GraphCommand::Calculator, [this] { OnCalculator(); });
  connection.Graph(screen_, GraphCommand::MathSite, [this] { OnMathSite(); });
}

void LauncherCommands::OnHelp() {
  GraphWindow& window = screen_;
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
void LauncherCommands::OnCalculator() {
  const QStringList programs = CalculatorPrograms();
  for (const QString& name : programs) {
    if (ui_.StartProgram(name)) return;
  }
  ui_.ShowError(
      QStringLiteral("No calculator could be started (tried %1).").arg(programs.join(", ")));
}

QUrl MathSiteAddress() {
  return QUrl(QStringLiteral("https://www.quantamagazine.org/mathematics/"));
}

void LauncherCommands::OnMathSite() {
  const QUrl address = MathSiteAddress();
  // Without a browser nothing would show: the address is given to copy instead.
  if (!ui_.OpenUrl(address)) {
    ui_.ShowMessage(QCoreApplication::translate(
                        "grafyx", "No web browser could open the page. Its address, to copy:") +
                    QLatin1Char('\n') + address.toString());
  }
  screen_.BlinkItem(GraphCommand::MathSite);
}

}  // namespace grafyx
