#pragma once

#include <QSize>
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
class ImageCommands;
class ClipboardCommands;
class PrintCommands;
class LauncherCommands;
class ColorCommands;
class ListingCommands;
class NumericCommands;
class DataFileCommands;

// The running program: the one AppState record, the interaction seam and the windows,
// created once in a fixed order and destroyed in reverse when the program ends. It
// connects every window's commands to their handlers.
class Program {
 public:
  explicit Program(Interaction& ui);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  AppState state;
  // Starts, paces and stops every drawing; the only writer of the drawing flags.
  DrawSession drawSession{state};
  Interaction& ui;
  // The screen size read by the reset; tests set it to lay out a known screen.
  std::function<QSize()> screenSize;

  // The main menu is made at start-up; the windows behind it, in their fixed order,
  // when the student first goes past it (or anything first reaches for one of them).
  std::unique_ptr<MainMenuWindow> mainMenu;

 private:
  DataTable table_;
  std::function<void()> makeWindows_;
  bool windowsMade_ = false;

 public:
  MadeOnFirstUse<GraphWindow> graphWindow{makeWindows_};
  MadeOnFirstUse<EntryDialog> entryDialog{makeWindows_};  // one line: functions, numbers, the title
  MadeOnFirstUse<AxesDialog> axesDialog{makeWindows_};
  MadeOnFirstUse<TwoFieldDialog> twoFieldDialog{
      makeWindows_};  // domain, axis captions, x(t) and y(t)
  MadeOnFirstUse<FunctionValuesWindow> functionValues{makeWindows_};
  MadeOnFirstUse<PreviousFunctionsDialog> previousFunctions{makeWindows_};
  MadeOnFirstUse<ParametersDialog> parametersDialog{makeWindows_};
  // The printer every print job goes to; the set-up dialog's choice stays for later jobs.
  MadeOnFirstUse<QPrinter> printer{makeWindows_};
  MadeOnFirstUse<ParameterSlidersWindow> sliders{makeWindows_};
  MadeOnFirstUse<DrawingColorsWindow> colors{makeWindows_};
  MadeOnFirstUse<ConfirmDialog> confirmDialog{
      makeWindows_};  // Yes / No / Cancel of the data window
  MadeOnFirstUse<DataWindow> dataWindow{makeWindows_};
  MadeOnFirstUse<RegressionDialog> regressionDialog{makeWindows_};
  MadeOnFirstUse<PlotOptionsWindow> plotOptions{makeWindows_};
  MadeOnFirstUse<AreaChoicesWindow> areaChoices{makeWindows_};  // the integration rule
  MadeOnFirstUse<SeriesWindow> seriesWindow{makeWindows_};
  MadeOnFirstUse<NewtonListWindow> newtonList{makeWindows_};

  // Makes the windows behind the main menu now, if they are not made yet.
  void MakeWindows();

  // The command areas, made with the windows they work on.
  SettingsDialogs& settings() { return *settings_; }
  FunctionEditor& functionEditor() { return *functionEditor_; }
  ReferenceLines& referenceLines() { return *referenceLines_; }
  NumericCommands& numeric() { return *numericCommands_; }
  DataFileCommands& dataFiles() { return *dataFiles_; }
  // The data table, which the data window shows and the data commands work on.
  DataTable& table() { return table_; }
  const CommandConnection& connection() const { return connection_; }

  // Runs one user command behind the command boundary.
  void Guard(const std::function<void()>& command);

  // Runs a command that changes the graph, its settings, the mode or the windows. While
  // a drawing runs, the command would run inside it (the trace lets events run): it
  // stops the drawing as Cancel Draw does and waits until the trace has unwound.
  void RunStoppingDraw(std::function<void()> command);

 private:
  void MakeAreas();
  void ConnectMainMenu();
  // The keyboard and the screen reader reach every window: F10 and the menu keys, and a
  // name for each control.
  std::unique_ptr<MenuKeys> menuKeys_;
  std::unique_ptr<ControlNaming> controlNaming_;
  CommandConnection connection_;
  MadeOnFirstUse<SettingsDialogs> settings_{makeWindows_};
  MadeOnFirstUse<FunctionEditor> functionEditor_{makeWindows_};
  MadeOnFirstUse<ReferenceLines> referenceLines_{makeWindows_};
  MadeOnFirstUse<ImageCommands> imageCommands_{makeWindows_};
  MadeOnFirstUse<ClipboardCommands> clipboardCommands_{makeWindows_};
  MadeOnFirstUse<PrintCommands> printCommands_{makeWindows_};
  MadeOnFirstUse<LauncherCommands> launcherCommands_{makeWindows_};
  MadeOnFirstUse<ColorCommands> colorCommands_{makeWindows_};
  MadeOnFirstUse<ListingCommands> listingCommands_{makeWindows_};
  MadeOnFirstUse<NumericCommands> numericCommands_{makeWindows_};
  MadeOnFirstUse<DataFileCommands> dataFiles_{makeWindows_};
};

// The short product title given to the application at start-up.
inline constexpr const char* kApplicationTitle = "Grafyx";

// Gives the running application its title and the Fusion style, so that the colours
// the windows set show the same on every platform theme.
void StyleApplication();

}  // namespace grafyx
