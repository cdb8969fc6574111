#include "app/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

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

Program::Program(Interaction& ui)
    : ui_(ui),
      screenSize_(PrimaryScreenSize),
      menuKeys_(std::make_unique<MenuKeys>()),
      controlNaming_(std::make_unique<ControlNaming>()),
      connection_(ui, [this](std::function<void()> command) {
        drawSession_.RunOrDefer(std::move(command));
      }) {
  KeepWindowsOnScreen();
  mainMenu_ = std::make_unique<MainMenuWindow>();
  mainMenu_->PlacePanels();
  ConnectMainMenu();
  makeWindows_ = [this] { MakeWindows(); };
}

void Program::MakeWindows() {
  if (windowsMade_) return;
  windowsMade_ = true;
  graphWindow_.Make(std::make_unique<GraphWindow>(state_, ui_));
  entryDialog_.Make(std::make_unique<EntryDialog>());
  axesDialog_.Make(std::make_unique<AxesDialog>());
  twoFieldDialog_.Make(std::make_unique<TwoFieldDialog>());
  functionValues_.Make(std::make_unique<FunctionValuesWindow>());
  previousFunctions_.Make(std::make_unique<PreviousFunctionsDialog>(state_));
  parametersDialog_.Make(std::make_unique<ParametersDialog>());
  areaChoices_.Make(std::make_unique<AreaChoicesWindow>());
  seriesWindow_.Make(std::make_unique<SeriesWindow>());
  newtonList_.Make(std::make_unique<NewtonListWindow>());
  sliders_.Make(std::make_unique<ParameterSlidersWindow>());
  colors_.Make(std::make_unique<DrawingColorsWindow>());
  confirmDialog_.Make(std::make_unique<ConfirmDialog>());
  dataWindow_.Make(std::make_unique<DataWindow>(table_, state_, ui_));
  regressionDialog_.Make(std::make_unique<RegressionDialog>(state_, table_));
  plotOptions_.Make(std::make_unique<PlotOptionsWindow>(state_, table_));
  printer_.Make(std::make_unique<QPrinter>(QPrinter::HighResolution));
  MakeAreas();
  ConnectAreas();
}

// Each area is handed exactly the state, windows and other areas it works with.
void Program::MakeAreas() {
  AppState& s = state_;
  GraphWindow& graph = *graphWindow_;
  settings_.Make(std::make_unique<SettingsDialogs>(
      s, ui_,
      SettingsDialogs::Dialogs{*entryDialog_, *twoFieldDialog_, *axesDialog_, *parametersDialog_},
      graph));
  functionEditor_.Make(std::make_unique<FunctionEditor>(s, ui_, *entryDialog_, *twoFieldDialog_));
  referenceLines_.Make(std::make_unique<ReferenceLines>(s, ui_, *entryDialog_, graph));
  drawCommand_.Make(std::make_unique<DrawCommand>(
      s, ui_, drawSession_, DrawCommand::Windows{graph, *entryDialog_, *functionValues_},
      *functionEditor_));
  numericCommands_.Make(std::make_unique<NumericCommands>(
      s, ui_, graph,
      NumericCommands::Windows{*entryDialog_, *areaChoices_, *newtonList_, *seriesWindow_},
      *settings_));
  modes_.Make(std::make_unique<ModeChoice>(
      s, ui_, drawSession_, screenSize_, ModeChoice::Windows{graph, *sliders_}, *numericCommands_));
  dataFiles_.Make(std::make_unique<DataFileCommands>(
      s, ui_, table_, DataFileCommands::Windows{*dataWindow_, *confirmDialog_, graph}, *printer_));
  dataCommands_.Make(std::make_unique<DataCommands>(
      s, ui_, drawSession_, table_,
      DataCommands::Windows{*dataWindow_, *confirmDialog_, *regressionDialog_, *plotOptions_, graph,
                            *functionValues_},
      *dataFiles_));
  graphCommands_.Make(std::make_unique<GraphCommands>(
      s, ui_, drawSession_,
      GraphCommands::Windows{graph, *mainMenu_, *functionValues_, *previousFunctions_, *colors_,
                             *sliders_},
      GraphCommands::Areas{*drawCommand_, *settings_, *functionEditor_, *referenceLines_,
                           *numericCommands_, *dataCommands_}));
  sliderCommands_.Make(
      std::make_unique<SliderCommands>(s, drawSession_, graph, *sliders_, *functionValues_));
  colorCommands_.Make(std::make_unique<ColorCommands>(s, ui_, graph, *colors_));
  imageCommands_.Make(std::make_unique<ImageCommands>(s, ui_, graph));
  clipboardCommands_.Make(std::make_unique<ClipboardCommands>(ui_, graph));
  printCommands_.Make(std::make_unique<PrintCommands>(s, ui_, graph, *printer_));
  launcherCommands_.Make(std::make_unique<LauncherCommands>(ui_, graph));
  listingCommands_.Make(std::make_unique<ListingCommands>(
      s, ui_, ListingCommands::Windows{*functionValues_, *newtonList_, *seriesWindow_}, graph,
      *printer_));
  lessons_.Make(std::make_unique<LessonCommands>(
      s, ui_, drawSession_, LessonCommands::Windows{graph, *mainMenu_, *sliders_, *areaChoices_},
      *modes_, *drawCommand_));
}

// In a fixed order: several areas take part in Clear Screen and the mode's first showing.
void Program::ConnectAreas() {
  graphCommands_->Connect(connection_);
  sliderCommands_->Connect(connection_);
  colorCommands_->Connect(connection_);
  dataCommands_->Connect(connection_);
  numericCommands_->Connect(connection_);
  imageCommands_->Connect(connection_);
  clipboardCommands_->Connect(connection_);
  printCommands_->Connect(connection_);
  launcherCommands_->Connect(connection_);
  listingCommands_->Connect(connection_);
  lessons_->Connect(connection_);
}

void Program::ConnectMainMenu() {
  mainMenu_->OnChoice([this](PlotMode choice) {
    connection_.GuardedStoppingDraw([this, choice] {
      if (choice == PlotMode::kQuit) {
        // Asked while the lesson's mode is still in force; Quit then sets its own.
        if (lessons_->SettleLessonBeforeQuit()) QuitFromMainMenu(state_, ui_, *mainMenu_);
      } else {
        modes_->ChooseMode(choice);
      }
    })();
  });
  // Closing the main menu mid-draw ends the program once the drawing has stopped; the
  // lesson and the data table are not lost without a question. The lesson comes first:
  // no answer to it changes the table, while No to the table's question empties it.
  mainMenu_->OnCloseRequest([this] {
    if (state_.drawing) {
      drawSession_.RunOrDefer([this] { mainMenu_->close(); });
      return false;
    }
    bool mayEnd = false;
    Guard([this, &mayEnd] {
      // Quit has asked about the lesson already.
      const bool lessonSettled =
          state_.plotMode == PlotMode::kQuit || lessons_->SettleLessonBeforeQuit();
      mayEnd = lessonSettled && dataFiles_->SettleTableBeforeQuit();
    });
    return mayEnd;
  });
  // Open Lesson works before the graph window is first shown.
  mainMenu_->OnOpenLesson(connection_.GuardedStoppingDraw([this] { lessons_->OnOpenLesson(); }));
}

void Program::OpenLessonAtStart(const QString& path) {
  QTimer::singleShot(0, mainMenu_.get(), connection_.GuardedStoppingDraw([this, path] {
    lessons_->OpenLessonFile(path);
  }));
}

Program::~Program() {
  windowsMade_ = true;  // nothing is made on the way out
  // Companion windows go before the windows they belong to.
  printer_.reset();
  plotOptions_.reset();
  regressionDialog_.reset();
  dataWindow_.reset();
  confirmDialog_.reset();
  colors_.reset();
  sliders_.reset();
  newtonList_.reset();
  seriesWindow_.reset();
  areaChoices_.reset();
  parametersDialog_.reset();
  previousFunctions_.reset();
  functionValues_.reset();
  twoFieldDialog_.reset();
  axesDialog_.reset();
  entryDialog_.reset();
  graphWindow_.reset();
  mainMenu_.reset();
}

void StyleApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
}

void Program::Guard(const std::function<void()>& command) {
  RunGuarded(ui_, command);
}

}  // namespace grafyx
