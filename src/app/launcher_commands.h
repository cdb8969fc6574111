#pragma once

#include <QStringList>
#include <QUrl>

namespace grafyx {

class CommandConnection;
class GraphWindow;
class Interaction;

// GrafyxHelp, Calc and MathSite of the graph window.
class LauncherCommands {
 public:
  LauncherCommands(Interaction& ui, GraphWindow& screen) : ui_(ui), screen_(screen) {}

  // Also makes the help window, which belongs to the graph window.
  void Connect(const CommandConnection& connection);
  void OnHelp();
  void OnCalculator();
  void OnMathSite();

 private:
  Interaction& ui_;
  GraphWindow& screen_;
};

// The calculators tried in turn, by program name.
QStringList CalculatorPrograms();
// The mathematics page MathSite opens.
QUrl MathSiteAddress();

}  // namespace grafyx
