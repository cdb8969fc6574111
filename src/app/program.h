#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "app/command_connection.h"
#include "app/made_on_first_use.h"
#include "data/data_table.h"
#include "graph/draw_session.h"
#include "state/app_state.h"

class QPrinter;

namespace grafyx {

class Interaction;
class MainMenuWindow;
class GraphWindow;
class EntryDialog;
class AxesDialog;
class TwoFieldDialog;
class FunctionValuesWindow;
class PreviousFunctionsDialog;
class ParametersDialog;
class ParameterSlidersWindow;
class DrawingColorsWindow;
class ConfirmDialog;
class DataWindow;
class RegressionDialog;
class PlotOptionsWindow;
class AreaChoicesWindow;
class SeriesWindow;
class NewtonListWindow;
class ControlNaming;
class MenuKeys;
class SettingsDialogs;
class FunctionEditor;
class ReferenceLines;
class DrawCommand;
class ModeChoice;
class GraphCommands;
class SliderCommands;
class ColorCommands;
class DataFileCommands;
class DataCommands;
class NumericCommands;
class ImageCommands;
class ClipboardCommands;
class PrintCommands;
class LauncherCommands;
class ListingCommands;
class LessonCommands;

// The running program: the one AppState record, the drawing session, the data table,
// the windows and the command areas that tie the windows to the core. The windows are
// made once in a fixed order and destroyed in reverse when the program ends; each area
// is made with the windows it works on and connects its own commands.
class Program {
 public:
  explicit Program(Interaction& ui);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  AppState& state() { return state_; }
  // Starts, paces and stops every drawing; the only writer of the drawing flags.
  DrawSession& drawSession() { return drawSession_; }
  // The data table, which the data window shows and the data commands work on.
  DataTable& table() { return table_; }
  // The screen size read by the reset; tests set it to lay out a known screen.
  void SetScreenSize(std::function<QSize()> screenSize) { screenSize_ = std::move(screenSize); }

  // The main menu is made at start-up; the windows behind it, in their fixed order,
  // when the student first goes past it (or anything first reaches for one of them).
  MainMenuWindow* mainMenu() { return mainMenu_.get(); }
  GraphWindow* graphWindow() { return graphWindow_.get(); }
  EntryDialog* entryDialog() { return entryDialog_.get(); }
  AxesDialog* axesDialog() { return axesDialog_.get(); }
  TwoFieldDialog* twoFieldDialog() { return twoFieldDialog_.get(); }
  FunctionValuesWindow* functionValues() { return functionValues_.get(); }
  PreviousFunctionsDialog* previousFunctions() { return previousFunctions_.get(); }
  ParametersDialog* parametersDialog() { return parametersDialog_.get(); }
  ParameterSlidersWindow* sliders() { return sliders_.get(); }
  DrawingColorsWindow* colors() { return colors_.get(); }
  ConfirmDialog* confirmDialog() { return confirmDialog_.get(); }
  DataWindow* dataWindow() { return dataWindow_.get(); }
  RegressionDialog* regressionDialog() { return regressionDialog_.get(); }
  PlotOptionsWindow* plotOptions() { return plotOptions_.get(); }
  AreaChoicesWindow* areaChoices() { return areaChoices_.get(); }
  SeriesWindow* seriesWindow() { return seriesWindow_.get(); }
  NewtonListWindow* newtonList() { return newtonList_.get(); }

  // Makes the windows behind the main menu now, if they are not made yet.
  void MakeWindows();

  // The command areas, made with the windows.
  SettingsDialogs& settings() { return *settings_; }
  FunctionEditor& functionEditor() { return *functionEditor_; }
  DrawCommand& drawCommand() { return *drawCommand_; }
  ModeChoice& modes() { return *modes_; }
  GraphCommands& graphCommands() { return *graphCommands_; }
  SliderCommands& sliderCommands() { return *sliderCommands_; }
  DataCommands& dataCommands() { return *dataCommands_; }
  NumericCommands& numeric() { return *numericCommands_; }
  LessonCommands& lessons() { return *lessons_; }
  // How the areas connect their commands, for an area made on its own.
  const CommandConnection& connection() const { return connection_; }

  // Runs one user command behind the command boundary.
  void Guard(const std::function<void()>& command);
  // Opens the lesson named on the command line once the event loop runs.
  void OpenLessonAtStart(const QString& path);

 private:
  void MakeAreas();
  void ConnectAreas();
  void ConnectMainMenu();

  AppState state_;
  DrawSession drawSession_{state_};
  Interaction& ui_;
  std::function<QSize()> screenSize_;
  DataTable table_;
  std::unique_ptr<MainMenuWindow> mainMenu_;
  std::function<void()> makeWindows_;
  bool windowsMade_ = false;

  MadeOnFirstUse<GraphWindow> graphWindow_{makeWindows_};
  // One line: functions, numbers, the title.
  MadeOnFirstUse<EntryDialog> entryDialog_{makeWindows_};
  MadeOnFirstUse<AxesDialog> axesDialog_{makeWindows_};
  // The domain, the axis captions, x(t) and y(t).
  MadeOnFirstUse<TwoFieldDialog> twoFieldDialog_{makeWindows_};
  MadeOnFirstUse<FunctionValuesWindow> functionValues_{makeWindows_};
  MadeOnFirstUse<PreviousFunctionsDialog> previousFunctions_{makeWindows_};
  MadeOnFirstUse<ParametersDialog> parametersDialog_{makeWindows_};
  // The printer every print job goes to; the set-up dialog's choice stays for later jobs.
  MadeOnFirstUse<QPrinter> printer_{makeWindows_};
  MadeOnFirstUse<ParameterSlidersWindow> sliders_{makeWindows_};
  MadeOnFirstUse<DrawingColorsWindow> colors_{makeWindows_};
  // Yes / No / Cancel of the data window.
  MadeOnFirstUse<ConfirmDialog> confirmDialog_{makeWindows_};
  MadeOnFirstUse<DataWindow> dataWindow_{makeWindows_};
  MadeOnFirstUse<RegressionDialog> regressionDialog_{makeWindows_};
  MadeOnFirstUse<PlotOptionsWindow> plotOptions_{makeWindows_};
  // The integration rule.
  MadeOnFirstUse<AreaChoicesWindow> areaChoices_{makeWindows_};
  MadeOnFirstUse<SeriesWindow> seriesWindow_{makeWindows_};
  MadeOnFirstUse<NewtonListWindow> newtonList_{makeWindows_};

  // The keyboard and the screen reader reach every window: F10 and the menu keys, and a
  // name for each control.
  std::unique_ptr<MenuKeys> menuKeys_;
  std::unique_ptr<ControlNaming> controlNaming_;

  CommandConnection connection_;
  MadeOnFirstUse<SettingsDialogs> settings_{makeWindows_};
  MadeOnFirstUse<FunctionEditor> functionEditor_{makeWindows_};
  MadeOnFirstUse<ReferenceLines> referenceLines_{makeWindows_};
  MadeOnFirstUse<DrawCommand> drawCommand_{makeWindows_};
  MadeOnFirstUse<NumericCommands> numericCommands_{makeWindows_};
  MadeOnFirstUse<ModeChoice> modes_{makeWindows_};
  MadeOnFirstUse<DataFileCommands> dataFiles_{makeWindows_};
  MadeOnFirstUse<DataCommands> dataCommands_{makeWindows_};
  MadeOnFirstUse<GraphCommands> graphCommands_{makeWindows_};
  MadeOnFirstUse<SliderCommands> sliderCommands_{makeWindows_};
  MadeOnFirstUse<ColorCommands> colorCommands_{makeWindows_};
  MadeOnFirstUse<ImageCommands> imageCommands_{makeWindows_};
  MadeOnFirstUse<ClipboardCommands> clipboardCommands_{makeWindows_};
  MadeOnFirstUse<PrintCommands> printCommands_{makeWindows_};
  MadeOnFirstUse<LauncherCommands> launcherCommands_{makeWindows_};
  MadeOnFirstUse<ListingCommands> listingCommands_{makeWindows_};
  MadeOnFirstUse<LessonCommands> lessons_{makeWindows_};
};

// The short product title given to the application at start-up.
inline constexpr const char* kApplicationTitle = "Grafyx";

// Gives the running application its title and the Fusion style, so that the colours
// the windows set show the same on every platform theme.
void StyleApplication();

}  // namespace grafyx
