/*
 * Runs the graph window's settings dialogs on four shared dialog objects. Each dialog presets its
 * fields from the state, is centred and is shown modally. The numeric dialogs go through
 * AcceptNumbers with a NumberFields description that names each field, reads its text and selects
 * it, and they write values back only when it succeeds. A correction step then runs whatever the
 * outcome. The text dialogs copy their entries on any result but Cancel.
 */
#include "app/settings_dialogs.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/ask_entry.h"
#include "app/number_fields.h"
#include "graph/parameter_caption.h"
#include "graph/settings_corrections.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "platform/number_format.h"
#include "platform/qt_text.h"
#include "state/appearance.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/world_window.h"
#include "windows/axes_dialog.h"
#include "windows/centred_on_screen.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/parameters_dialog.h"
#include "windows/two_field_dialog.h"

namespace grafyx {

namespace {

// Titles longer than this are cut, not refused.
constexpr int kTitleLength = 50;

// Gives the fixed-point text used to preset a field: 8 wide with 5 decimals by default, while the
// step size asks for 5 and 4.
QString NumberText(double value, int width = 8, int decimals = 5) {
  return QString::fromStdString(FormatFixed(value, width, decimals));
}

}  // namespace

SettingsDialogs::SettingsDialogs(const Parts& parts, Interaction& ui, const Dialogs& dialogs,
                                 GraphWindow& screen)
    : variables_(parts.variables),
      world_(parts.world),
      texts_(parts.texts),
      looks_(parts.looks),
      ui_(ui),
      dialogs_(dialogs),
      screen_(screen) {}

void SettingsDialogs::EditDomain() {
  TwoFieldDialog& dlg = dialogs_.twoField;
  dlg.setWindowTitle(QStringLiteral("Domain"));
  dlg.SetHeading({});
  // Polar and parametric curves run over t, so there the dialog edits tStart and tEnd, and the x
  // domain in every other mode. The references below bind to whichever pair is chosen.
  const bool inT = texts_.plotMode == PlotMode::kPolar || texts_.plotMode == PlotMode::kParametric;
  double& start = inT ? world_.tStart : world_.domainStart;
  double& end = inT ? world_.tEnd : world_.domainEnd;
  dlg.SetPrompts(inT ? QStringLiteral("Start t at") : QStringLiteral("Start x at"),
                 inT ? QStringLiteral(" End t at ") : QStringLiteral(" End x at "));
  dlg.SetEntries(NumberText(start), NumberText(end));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  // The captions used in messages leave out the padding spaces that the on-screen prompts carry.
  const NumberFields fields{{inT ? QStringLiteral("Start t at") : QStringLiteral("Start x at"),
                             inT ? QStringLiteral("End t at") : QStringLiteral("End x at")},
                            [&dlg](int i) { return i == 0 ? dlg.FirstEntry() : dlg.SecondEntry(); },
                            [&dlg](int i) {
                              if (i == 0) {
                                dlg.SelectFirstEntry();
                              } else {
                                dlg.SelectSecondEntry();
                              }
                            }};
  // The values are read into a copy, so a failed or cancelled dialog leaves the domain untouched
  // before the correction runs.
  std::array<double, 2> range{start, end};
  if (AcceptNumbers(ui_, variables_, dlg, fields, range)) {
    start = range[0];
    end = range[1];
  }
  CorrectDomain(world_);
}

void SettingsDialogs::EditAxesBounds() {
  AxesDialog& dlg = dialogs_.axes;
  world_.axesChanged = false;
  // Pointers let one loop preset, compare and store the bounds in field order 0 to 3: Min x, Max
  // x, Min y, Max y.
  double* bounds[4] = {&world_.xMin, &world_.xMax, &world_.yMin, &world_.yMax};
  for (int i = 0; i < 4; ++i) dlg.SetEntry(i, NumberText(*bounds[i]));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  const NumberFields fields{{QStringLiteral("Min x"), QStringLiteral("Max x"),
                             QStringLiteral("Min y"), QStringLiteral("Max y")},
                            [&dlg](int i) { return dlg.Entry(i); },
                            [&dlg](int i) { dlg.SelectEntry(i); }};
  std::array<double, 4> read{};
  for (int i = 0; i < 4; ++i) read[i] = *bounds[i];
  if (AcceptNumbers(ui_, variables_, dlg, fields, read)) {
    for (int i = 0; i < 4; ++i) {
      // Only a bound that really differs raises axesChanged. OK with all four unchanged leaves it
      // false, and ChangeAxes1Click then skips clearing and redrawing the graph.
      if (read[i] != *bounds[i]) world_.axesChanged = true;
      *bounds[i] = read[i];
    }
  }
  // This runs after Cancel too. How it corrects depends on the plot mode and on whether the window
  // plots as a sequence.
  CorrectAxesBounds(world_, texts_.plotMode, screen_.PlotAsSequence());
}

void SettingsDialogs::EditStepSize() {
  EntryDialog& dlg = dialogs_.entry;
  AskEntry(dlg, {.title = QStringLiteral("Stepsize"),
                 .heading = QStringLiteral("For a smoother graph, reduce stepsize"),
                 .entry = NumberText(world_.stepSize, 5, 4)});
  CentreOnScreen(dlg);

  const NumberFields fields{{QStringLiteral("Stepsize")},
                            [&dlg](int) { return dlg.Entry(); },
                            [&dlg](int) { dlg.SelectEntry(); }};
  // The field reads straight into the step size through a one-element span. The return value is
  // unused because CorrectStepSize follows in every case.
  AcceptNumbers(ui_, variables_, dlg, fields, std::span(&world_.stepSize, 1));
  CorrectStepSize(world_);
}

void SettingsDialogs::EditGraphTitle() {
  EntryDialog& dlg = dialogs_.entry;
  AskEntry(dlg, {.title = QStringLiteral("Graph Title"),
                 .heading = QStringLiteral("Enter a Title"),
                 .entry = Text(looks_.graphTitle)});
  CentreOnScreen(dlg);

  if (ui_.ShowModal(dlg) != ModalResult::Cancel) {
    // Keeps at most the first 50 characters, and an empty entry is stored as an empty title.
    looks_.graphTitle = dlg.Entry().left(kTitleLength).toStdString();
  }
}

void SettingsDialogs::EditAxisLabels() {
  TwoFieldDialog& dlg = dialogs_.twoField;
  dlg.SetDialogWidth(347);
  dlg.SetBevelWidth(270);
  dlg.setWindowTitle(QStringLiteral("Axes Labels"));
  dlg.SetHeading(QStringLiteral("Place labels on the Axes"));
  dlg.SetPrompts(QStringLiteral("Horizontal"), QStringLiteral(" Vertical "));
  dlg.SetEntries(Text(looks_.xAxisLabel), Text(looks_.yAxisLabel));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  if (ui_.ShowModal(dlg) != ModalResult::Cancel) {
    looks_.xAxisLabel = dlg.FirstEntry().toStdString();
    looks_.yAxisLabel = dlg.SecondEntry().toStdString();
    // The vertical caption is redrawn from the state, and the horizontal one from the new label.
    screen_.RedrawYCaption();
    screen_.ShowXAxisCaption(looks_.xAxisLabel);
  }
  ProcessEvents();
}

void SettingsDialogs::EditParameters() {
  ParametersDialog& dlg = dialogs_.parameters;
  for (int i = 0; i < 6; ++i) dlg.SetEntry(i, NumberText(variables_.paramValue[i]));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  const NumberFields fields{{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")},
                            [&dlg](int i) { return dlg.Entry(i); },
                            [&dlg](int i) { dlg.SelectEntry(i); }};
  // Starts from the current values so that only parameters that changed get a new caption; for
  // example, editing just b to 2 updates caption 1 alone.
  std::array<double, 6> read = variables_.paramValue;
  if (AcceptNumbers(ui_, variables_, dlg, fields, read)) {
    GraphWindow& screen = screen_;
    for (int i = 0; i < 6; ++i) {
      if (read[i] == variables_.paramValue[i]) continue;
      variables_.paramValue[i] = read[i];
      screen.SetParameterCaption(i, ParameterCaption(i, read[i]));
    }
    // The panel is shown after any OK, even one that changed nothing.
    screen.ShowParameterPanel();
  }
  ProcessEvents();
}

}  // namespace grafyx
