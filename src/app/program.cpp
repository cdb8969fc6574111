#include "app/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QStyleFactory>

#include "app/clipboard_commands.h"
#include "app/color_commands.h"
#include "app/data_commands.h"
#include "app/data_file_commands.h"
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
#include "platform/command_guard.h"
#include "platform/interaction.h"
#include "windows/accessible_names.h"
#include "windows/area_choices_window.h"
#include "windows/axes_dialog.h"
#include "windows/confirm_dialog.h"
#include "windows/data_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/entry_dialog.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/menu_keys.h"
#include "windows/newton_list_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/parameters_dialog.h"
#include "windows/plot_options_window.h"
#include "windows/previous_functions_dialog.h"
#include "windows/regression_dialog.h"
#include "windows/screen_fit.h"
#include "windows/series_window.h"
#include "windows/two_field_dialog.h"

namespace grafyx {

namespace {

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : QSize(1024, 768);
}

}  // namespace

Program::Program(Interaction& ui_)
    : ui(ui_),
      screenSize(PrimaryScreenSize),
      menuKeys_(std::make_unique<MenuKeys>()),
      controlNaming_(std::make_unique<ControlNaming>()),
      connection_(ui_,
                  [this](std::function<void()> command) { RunStoppingDraw(std::move(command)); }) {
  KeepWindowsOnScreen();
  mainMenu = std::make_unique<MainMenuWindow>();
  mainMenu->PlacePanels();
  ConnectMainMenu();
  ConnectLessonButton(*this);
  makeWindows_ = [this] { MakeWindows(); };
}

void Program::MakeWindows() {
  if (windowsMade_) return;
  windowsMade_ = true;
  graphWindow.Make(std::make_unique<GraphWindow>(state, ui));
  entryDialog.Make(std::make_unique<EntryDialog>());
  axesDialog.Make(std::make_unique<AxesDialog>());
  twoFieldDialog.Make(std::make_unique<TwoFieldDialog>());
  functionValues.Make(std::make_unique<FunctionValuesWindow>());
  previousFunctions.Make(std::make_unique<PreviousFunctionsDialog>(state));
  parametersDialog.Make(std::make_unique<ParametersDialog>());
  areaChoices.Make(std::make_unique<AreaChoicesWindow>());
  seriesWindow.Make(std::make_unique<SeriesWindow>());
  newtonList.Make(std::make_unique<NewtonListWindow>());
  sliders.Make(std::make_unique<ParameterSlidersWindow>());
  colors.Make(std::make_unique<DrawingColorsWindow>());
  confirmDialog.Make(std::make_unique<ConfirmDialog>());
  dataWindow.Make(std::make_unique<DataWindow>(table_, state, ui));
  regressionDialog.Make(std::make_unique<RegressionDialog>(state, table_));
  plotOptions.Make(std::make_unique<PlotOptionsWindow>(state, table_));
  printer.Make(std::make_unique<QPrinter>(QPrinter::HighResolution));
  MakeAreas();
  ConnectGraphCommands(*this);
  ConnectSliderCommands(*this);
  colorCommands_->Connect(connection_);
  ConnectDataCommands(*this);
  numericCommands_->Connect(connection_);
  imageCommands_->Connect(connection_);
  clipboardCommands_->Connect(connection_);
  printCommands_->Connect(connection_);
  launcherCommands_->Connect(connection_);
  listingCommands_->Connect(connection_);
  ConnectLessonCommands(*this);
}

void Program::MakeAreas() {
  settings_.Make(std::make_unique<SettingsDialogs>(
      state, ui,
      SettingsDialogs::Dialogs{*entryDialog, *twoFieldDialog, *axesDialog, *parametersDialog},
      *graphWindow));
  functionEditor_.Make(std::make_unique<FunctionEditor>(state, ui, *entryDialog, *twoFieldDialog));
  referenceLines_.Make(std::make_unique<ReferenceLines>(state, ui, *entryDialog, *graphWindow));
  imageCommands_.Make(std::make_unique<ImageCommands>(state, ui, *graphWindow));
  clipboardCommands_.Make(std::make_unique<ClipboardCommands>(ui, *graphWindow));
  printCommands_.Make(std::make_unique<PrintCommands>(state, ui, *graphWindow, *printer));
  launcherCommands_.Make(std::make_unique<LauncherCommands>(ui, *graphWindow));
  colorCommands_.Make(std::make_unique<ColorCommands>(state, ui, *graphWindow, *colors));
  dataFiles_.Make(std::make_unique<DataFileCommands>(
      state, ui, table_, DataFileCommands::Windows{*dataWindow, *confirmDialog, *graphWindow},
      *printer));
  numericCommands_.Make(std::make_unique<NumericCommands>(
      state, ui, *graphWindow,
      NumericCommands::Windows{*entryDialog, *areaChoices, *newtonList, *seriesWindow},
      *settings_));
  listingCommands_.Make(std::make_unique<ListingCommands>(
      state, ui, ListingCommands::Windows{*functionValues, *newtonList, *seriesWindow},
      *graphWindow, *printer));
}

void Program::ConnectMainMenu() {
  mainMenu->OnChoice([this](PlotMode choice) {
    Guard([this, choice] {
      RunStoppingDraw([this, choice] {
        if (choice == kQuit) {
          QuitFromMainMenu(*this);
        } else {
          ChooseMode(*this, choice);
        }
      });
    });
  });
  // Closing the main menu mid-draw ends the program once the drawing has stopped; the
  // data table is not lost without a question.
  mainMenu->OnCloseRequest([this] {
    if (state.drawing) {
      RunStoppingDraw([this] { mainMenu->close(); });
      return false;
    }
    bool mayEnd = false;
    Guard([this, &mayEnd] { mayEnd = dataFiles_->SettleTableBeforeQuit(); });
    return mayEnd;
  });
}

void Program::RunStoppingDraw(std::function<void()> command) {
  drawSession.RunOrDefer(std::move(command));
}

Program::~Program() {
  windowsMade_ = true;  // nothing is made on the way out
  // Companion windows go before the windows they belong to.
  printer.reset();
  plotOptions.reset();
  regressionDialog.reset();
  dataWindow.reset();
  confirmDialog.reset();
  colors.reset();
  sliders.reset();
  newtonList.reset();
  seriesWindow.reset();
  areaChoices.reset();
  parametersDialog.reset();
  previousFunctions.reset();
  functionValues.reset();
  twoFieldDialog.reset();
  axesDialog.reset();
  entryDialog.reset();
  graphWindow.reset();
  mainMenu.reset();
}

void StyleApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
}

void Program::Guard(const std::function<void()>& command) {
  RunGuarded(ui, command);
}

}  // namespace grafyx
