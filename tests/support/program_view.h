#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "app/program.h"
#include "app/workspace.h"
#include "platform/command_guard.h"
#include "windows/main_menu_window.h"

namespace grafyx {

// How a test, a benchmark or the screenshot tool reaches into a running program: its
// state, drawing session and data table, the main menu, and the windows and command areas
// of the workspace behind it, which the first reach makes as the program would.
class ProgramView {
 public:
  explicit ProgramView(Program& program) : program_(program) {}

  AppState& state() { return program_.state_; }
  DrawSession& drawSession() { return program_.drawSession_; }
  DataTable& table() { return program_.table_; }
  // The screen size read by the reset, to lay out a known screen.
  void SetScreenSize(std::function<QSize()> screenSize) {
    program_.screenSize_ = std::move(screenSize);
  }
  // Runs one user command behind the command boundary.
  void Guard(const std::function<void()>& command) { program_.Guard(command); }
  // Opens a lesson as one named on the command line would be.
  void OpenLessonAtStart(const QString& path) { program_.OpenLessonAtStart(path); }

  MainMenuWindow* mainMenu() { return program_.mainMenu_.get(); }
  // Makes the windows behind the main menu now, if they are not made yet.
  void MakeWindows() { program_.workspace(); }

  GraphWindow* graphWindow() { return &work().graphWindow_; }
  EntryDialog* entryDialog() { return &work().entryDialog_; }
  AxesDialog* axesDialog() { return &work().axesDialog_; }
  TwoFieldDialog* twoFieldDialog() { return &work().twoFieldDialog_; }
  FunctionValuesWindow* functionValues() { return &work().functionValues_; }
  PreviousFunctionsDialog* previousFunctions() { return &work().previousFunctions_; }
  ParametersDialog* parametersDialog() { return &work().parametersDialog_; }
  ParameterSlidersWindow* sliders() { return &work().sliders_; }
  DrawingColorsWindow* colors() { return &work().colors_; }
  ConfirmDialog* confirmDialog() { return &work().confirmDialog_; }
  DataWindow* dataWindow() { return &work().dataWindow_; }
  RegressionDialog* regressionDialog() { return &work().regressionDialog_; }
  PlotOptionsWindow* plotOptions() { return &work().plotOptions_; }
  AreaChoicesWindow* areaChoices() { return &work().areaChoices_; }
  SeriesWindow* seriesWindow() { return &work().seriesWindow_; }
  NewtonListWindow* newtonList() { return &work().newtonList_; }

  SettingsDialogs& settings() { return work().settings_; }
  FunctionEditor& functionEditor() { return work().functionEditor_; }
  DrawCommand& drawCommand() { return work().drawCommand_; }
  ModeChoice& modes() { return work().modes_; }
  GraphCommands& graphCommands() { return work().graphCommands_; }
  SliderCommands& sliderCommands() { return work().sliderCommands_; }
  DataCommands& dataCommands() { return work().dataCommands_; }
  NumericCommands& numeric() { return work().numericCommands_; }
  LessonCommands& lessons() { return work().lessons_; }

 private:
  Workspace& work() { return program_.workspace(); }

  Program& program_;
};

}  // namespace grafyx
