/*
 * Builds every command area of the workspace from the program's shared state and the workspace's
 * own windows, then connects the areas. Each area receives a designated-initializer bundle holding
 * just the shared parts it uses, plus the interaction object and references to the windows and
 * earlier areas it calls. The windows are built after all areas, in their declaration order. Five
 * of them take shared parts; the rest are built by default.
 */
#include "app/workspace.h"

#include "app/command_connection.h"
#include "data/data_table.h"
#include "graph/draw_session.h"
#include "platform/interaction.h"
#include "state/app_state.h"
#include "windows/main_menu_window.h"

namespace grafyx {

// The initializers run in member declaration order, which this list follows: areas first, then
// windows. Each area therefore receives references to windows not yet constructed and may only
// store them. Every area handed to another is declared, and so built, before the one receiving it:
// settings_ to numericCommands_ and graphCommands_, drawCommand_ and modes_ to lessons_,
// dataFiles_ to dataCommands_. Reordering the members would break that. The callback given to
// modes_ captures shared.state by reference, which holds because the shared parts outlive the
// workspace.
Workspace::Workspace(const Shared& shared)
    : settings_(
          {.variables = shared.variables,
           .world = shared.world,
           .texts = shared.texts,
           .looks = shared.looks},
          shared.ui,
          SettingsDialogs::Dialogs{entryDialog_, twoFieldDialog_, axesDialog_, parametersDialog_},
          graphWindow_),
      functionEditor_(shared.variables, shared.texts, shared.ui, entryDialog_, twoFieldDialog_),
      referenceLines_({.variables = shared.variables,
                       .world = shared.world,
                       .looks = shared.looks,
                       .results = shared.results,
                       .geometry = shared.geometry},
                      shared.ui, entryDialog_, graphWindow_),
      drawCommand_({.variables = shared.variables,
                    .world = shared.world,
                    .texts = shared.texts,
                    .looks = shared.looks,
                    .numeric = shared.numeric,
                    .flow = shared.flow,
                    .results = shared.results,
                    .geometry = shared.geometry},
                   shared.ui, shared.session,
                   DrawCommand::Windows{graphWindow_, entryDialog_, functionValues_},
                   functionEditor_),
      numericCommands_(
          {.variables = shared.variables,
           .texts = shared.texts,
           .numeric = shared.numeric,
           .results = shared.results,
           .geometry = shared.geometry},
          shared.ui, graphWindow_,
          NumericCommands::Windows{entryDialog_, areaChoices_, newtonList_, seriesWindow_},
          settings_),
      modes_(
          {.world = shared.world,
           .texts = shared.texts,
           .results = shared.results,
           .geometry = shared.geometry},
          [&state = shared.state] { RenewForNewMode(state); }, shared.ui, shared.session,
          shared.screenSize, ModeChoice::Windows{graphWindow_, sliders_}, numericCommands_),
      dataFiles_(shared.variables, shared.texts, shared.ui, shared.table,
                 DataFileCommands::Windows{dataWindow_, confirmDialog_, graphWindow_}, printer_),
      dataCommands_({.variables = shared.variables,
                     .world = shared.world,
                     .texts = shared.texts,
                     .looks = shared.looks,
                     .data = shared.data,
                     .geometry = shared.geometry},
                    shared.ui, shared.session, shared.table,
                    DataCommands::Windows{dataWindow_, confirmDialog_, regressionDialog_,
                                          plotOptions_, graphWindow_, functionValues_},
                    dataFiles_),
      graphCommands_({.world = shared.world,
                      .texts = shared.texts,
                      .looks = shared.looks,
                      .data = shared.data,
                      .results = shared.results},
                     shared.ui, shared.session,
                     GraphCommands::Windows{graphWindow_, shared.mainMenu, functionValues_,
                                            previousFunctions_, colors_, sliders_},
                     GraphCommands::Areas{drawCommand_, settings_, functionEditor_, referenceLines_,
                                          numericCommands_, dataCommands_}),
      sliderCommands_({.variables = shared.variables,
                       .world = shared.world,
                       .texts = shared.texts,
                       .looks = shared.looks,
                       .results = shared.results,
                       .geometry = shared.geometry},
                      shared.session, graphWindow_, sliders_, functionValues_),
      colorCommands_(shared.looks, shared.ui, graphWindow_, colors_),
      imageCommands_(shared.geometry, shared.snapshots, shared.ui, graphWindow_),
      clipboardCommands_(shared.ui, graphWindow_),
      printCommands_(shared.snapshots, shared.ui, graphWindow_, printer_),
      launcherCommands_(shared.ui, graphWindow_),
      listingCommands_(shared.texts, shared.results, shared.ui,
                       ListingCommands::Windows{functionValues_, newtonList_, seriesWindow_},
                       graphWindow_, printer_),
      lessons_({.variables = shared.variables,
                .world = shared.world,
                .texts = shared.texts,
                .looks = shared.looks,
                .numeric = shared.numeric},
               shared.ui, shared.session,
               LessonCommands::Windows{graphWindow_, shared.mainMenu, sliders_, areaChoices_},
               modes_, drawCommand_),
      graphWindow_(GraphWindowParts(shared.texts, shared.world, shared.looks, shared.data,
                                    shared.flow, shared.results, shared.geometry, shared.snapshots),
                   shared.ui),
      previousFunctions_(shared.texts),
      dataWindow_(shared.table, shared.variables, shared.ui),
      regressionDialog_(shared.data, shared.table),
      plotOptions_(shared.data, shared.table) {
  // This runs in the body, after every member including the windows is constructed. It is the
  // first point at which a connected handler could reach the windows the areas hold.
  ConnectAreas(shared.connection);
}

// In a fixed order: several areas take part in Clear Screen and the mode's first showing.
void Workspace::ConnectAreas(const CommandConnection& connection) {
  // Eleven areas are connected here. The other six (settings_, functionEditor_, referenceLines_,
  // drawCommand_, modes_ and dataFiles_) are not; each of them is passed at construction to one or
  // more of these eleven.
  graphCommands_.Connect(connection);
  sliderCommands_.Connect(connection);
  colorCommands_.Connect(connection);
  dataCommands_.Connect(connection);
  numericCommands_.Connect(connection);
  imageCommands_.Connect(connection);
  clipboardCommands_.Connect(connection);
  printCommands_.Connect(connection);
  launcherCommands_.Connect(connection);
  listingCommands_.Connect(connection);
  lessons_.Connect(connection);
}

}  // namespace grafyx
