#pragma once

#include <QStringList>
#include <QUrl>

namespace grafyx {

class Program;

// GrafyxHelp, Calc and MathSite of the graph window.
void ConnectLauncherCommands(Program& program);

void OnHelp(Program& program);
void OnCalculator(Program& program);
void OnMathSite(Program& program);

// The calculators tried in turn, by program name.
QStringList CalculatorPrograms();
// The mathematics page MathSite opens.
QUrl MathSiteAddress();

}  // namespace grafyx
