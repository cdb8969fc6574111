#pragma once

#include <QPrinter>
#include <QSize>
#include <QString>
#include <functional>

#include "app/clipboard_commands.h"
#include "app/color_commands.h"
#include "app/data_commands.h"
#include "app/data_file_commands.h"
#include "app/draw_command.h"
#include "app/function_editor.h"
#include "app/graph_commands.h"
#include "app/image_commands.h"
#include "app/launcher_commands.h"
#include "app/lesson_commands.h"
#include "app/listing_commands.h"
#include "app/numeric_commands.h"
#include "app/print_commands.h"
#include "app/reference_lines.h"
#include "app/reset_defaults.h"
#include "app/settings_dialogs.h"
#include "app/slider_commands.h"
#include "windows/area_choices_window.h"
#include "windows/axes_dialog.h"
#include "windows/confirm_dialog.h"
#include "windows/data_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/entry_dialog.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/newton_list_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/parameters_dialog.h"
#include "windows/plot_options_window.h"
#include "windows/previous_functions_dialog.h"
#include "windows/regression_dialog.h"
#include "windows/series_window.h"
#include "windows/two_field_dialog.h"

namespace grafyx {

class CommandConnection;
struct DataTable;
class DrawSession;
class Interaction;
class MainMenuWindow;
struct AppState;
struct Appearance;
struct DataChoices;
struct DrawFlow;
struct DrawResults;
struct EvalContext;
struct FunctionTexts;
struct GraphGeometry;
struct NumericSettings;
struct Snapshots;
struct WorldWindow;

// Everything behind the main menu: the windows, the printer and the command areas, made
// together the first time the student goes past the menu and in the order written here,
// each area with exactly the windows and other areas it works with, and connected once
// all are made. The language takes them down in reverse.
class Workspace {
 public:
  // The program's own parts, lent to the workspace; they outlive it.
  struct Shared {
    AppState& state;
    EvalContext& variables;
    WorldWindow& world;
    FunctionTexts& texts;
    Appearance& looks;
    NumericSettings& numeric;
    DataChoices& data;
    DrawFlow& flow;
    DrawResults& results;
    GraphGeometry& geometry;
    Snapshots& snapshots;
    Interaction& ui;
    DrawSession& session;
    DataTable& table;
    // Read at each mode's reset; tests set it to lay out a known screen.
    const std::function<QSize()>& screenSize;
    MainMenuWindow& mainMenu;
    const CommandConnection& connection;
  };

  explicit Workspace(const Shared& shared);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // What the main menu asks of the windows behind it.
  void ChooseMode(PlotMode mode) { modes_.ChooseMode(mode); }
  bool SettleLessonBeforeQuit() { return lessons_.SettleLessonBeforeQuit(); }
  bool SettleTableBeforeQuit() { return dataFiles_.SettleTableBeforeQuit(); }
  void OpenLesson() { lessons_.OnOpenLesson(); }
  void OpenLessonFile(const QString& path) { lessons_.OpenLessonFile(path); }

 private:
  friend class ProgramView;

  void ConnectAreas(const CommandConnection& connection);

  // The areas come first and the windows after them, so that the language takes the
  // windows down first, companions before the windows they belong to, while every area
  // their handlers reach still lives: a field losing the keyboard as its window goes
  // still speaks. An area only keeps its windows when made; it reaches them once the
  // workspace is whole.
  SettingsDialogs settings_;
  FunctionEditor functionEditor_;
  ReferenceLines referenceLines_;
  DrawCommand drawCommand_;
  NumericCommands numericCommands_;
  ModeChoice modes_;
  DataFileCommands dataFiles_;
  DataCommands dataCommands_;
  GraphCommands graphCommands_;
  SliderCommands sliderCommands_;
  ColorCommands colorCommands_;
  ImageCommands imageCommands_;
  ClipboardCommands clipboardCommands_;
  PrintCommands printCommands_;
  LauncherCommands launcherCommands_;
  ListingCommands listingCommands_;
  LessonCommands lessons_;

  GraphWindow graphWindow_;
  // One line: functions, numbers, the title.
  EntryDialog entryDialog_;
  AxesDialog axesDialog_;
  // The domain, the axis captions, x(t) and y(t).
  TwoFieldDialog twoFieldDialog_;
  FunctionValuesWindow functionValues_;
  PreviousFunctionsDialog previousFunctions_;
  ParametersDialog parametersDialog_;
  // The integration rule.
  AreaChoicesWindow areaChoices_;
  SeriesWindow seriesWindow_;
  NewtonListWindow newtonList_;
  ParameterSlidersWindow sliders_;
  DrawingColorsWindow colors_;
  // Yes / No / Cancel of the data window.
  ConfirmDialog confirmDialog_;
  DataWindow dataWindow_;
  RegressionDialog regressionDialog_;
  PlotOptionsWindow plotOptions_;
  // The printer every print job goes to; the set-up dialog's choice stays for later jobs.
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace grafyx
