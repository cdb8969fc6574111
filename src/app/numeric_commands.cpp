#include "app/numeric_commands.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/ask_entry.h"
#include "app/command_connection.h"
#include "app/number_fields.h"
#include "app/settings_dialogs.h"
#include "expr/decimal_comma.h"
#include "numeric/newton_raphson.h"
#include "numeric/series_bounds.h"
#include "numeric/series_sum.h"
#include "numeric/subintervals_entry.h"
#include "platform/busy_cursor.h"
#include "platform/interaction.h"
#include "platform/number_format.h"
#include "platform/qt_text.h"
#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/graph_geometry.h"
#include "state/numeric_settings.h"
#include "windows/area_choices_window.h"
#include "windows/companion_window.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/newton_list_window.h"
#include "windows/series_window.h"

namespace grafyx {

namespace {

// The one-line dialog's usual widths, which the Newton and series questions widen.
constexpr int kEntryDialogWidth = 321;
constexpr int kEntryEditWidth = 297;

// Gives the one-line dialog its usual widths back on every path out, an arithmetic
// error in the typed start included.
class UsualEntryWidths {
 public:
  explicit UsualEntryWidths(EntryDialog& dialog) : dialog_(dialog) {}
  ~UsualEntryWidths() {
    dialog_.SetDialogWidth(kEntryDialogWidth);
    dialog_.SetEditWidth(kEntryEditWidth);
  }
  UsualEntryWidths(const UsualEntryWidths&) = delete;
  UsualEntryWidths& operator=(const UsualEntryWidths&) = delete;

 private:
  EntryDialog& dialog_;
};

// The series window opens against the right edge of the screen, below the rule window.
void PlaceBesideGraph(QWidget& window, const GraphGeometry& geometry) {
  constexpr int kPreferredTop = 380;
  const QRect frame = window.frameGeometry();
  const int top = std::max(0, std::min(kPreferredTop, geometry.screenHeight - frame.height() - 40));
  window.move(std::max(0, geometry.screenWidth - frame.width()), top);
}

// What the start field shows: the start last typed or opened with a lesson, nothing
// for 0, where an empty entry starts too.
QString StartEntry(double start) {
  return start == 0 ? QString() : Text(ShortestText(start));
}

}  // namespace

// The text of an entry the user accepted, or nullopt after Cancel.
std::optional<std::string> NumericCommands::AcceptedEntry() {
  if (ui_.ShowModal(windows_.entry) == ModalResult::Cancel) return std::nullopt;
  return windows_.entry.Entry().toStdString();
}

void NumericCommands::ShowTermCaption() {
  windows_.series.SetTermCaption(Text(TermCaption(texts_)));
}

// Commands that change settings, texts or values stop a running drawing first, as the
// graph window's own commands do.
void NumericCommands::ConnectSeriesWindow(const CommandConnection& connection) {
  SeriesWindow& window = windows_.series;
  window.OnCommand(SeriesCommand::KthTerm, connection.GuardedStoppingDraw([this] { OnKthTerm(); }));
  window.OnCommand(SeriesCommand::Compute,
                   connection.GuardedStoppingDraw([this] { OnComputeSeries(); }));
  window.OnCommand(SeriesCommand::Parameters,
                   connection.GuardedStoppingDraw([this] { settings_.EditParameters(); }));
  window.OnCommand(SeriesCommand::Help, [this] { screen_.RunCommand(GraphCommand::Help); });
  window.OnBoundEdited([this, &connection](SeriesBound bound, const QString& text) {
    connection.Guard([this, bound, &text] { OnSeriesBoundEdited(bound, text); });
  });
  window.OnBoundLeft([this, &connection](SeriesBound bound) {
    connection.Guard([this, bound] { OnSeriesBoundLeft(bound); });
  });
}

void NumericCommands::Connect(const CommandConnection& connection) {
  connection.Graph(screen_, GraphCommand::Subintervals, [this] { OnSubintervals(); });
  connection.Graph(screen_, GraphCommand::AreaType, [this] { OnAreaType(); });
  connection.Graph(screen_, GraphCommand::Zeros, [this] { OnZeros(); });
  connection.Graph(screen_, GraphCommand::Series, [this] { OnSeries(); });
  windows_.areaChoices.OnRuleChosen([this, &connection](AreaRule rule) {
    connection.Guard([this, rule] { ChooseAreaRule(rule); });
  });
  ConnectSeriesWindow(connection);
}

void NumericCommands::OnSubintervals() {
  EntryDialog& dlg = windows_.entry;
  AskEntry(dlg, {.title = QStringLiteral("Number of Subintervals"),
                 .heading = QStringLiteral("Enter the number of Subintervals"),
                 .entry = Text(SubintervalsText(numeric_.subintervals))});
  const std::optional<std::string> typed = AcceptedEntry();
  numeric_.subintervals = SubintervalsAfterEntry(
      numeric_.subintervals, typed ? std::optional<std::string_view>(*typed) : std::nullopt);
}

void NumericCommands::OnAreaType() {
  screen_.CaptureGraph();
  AreaChoicesWindow& window = windows_.areaChoices;
  window.ShowRule(numeric_.areaMethod);
  window.AlignRight(geometry_.screenWidth);
  ShowAboveOwner(window, screen_);
}

void NumericCommands::ChooseAreaRule(AreaRule rule) {
  numeric_.areaMethod = rule;
}

void NumericCommands::OnZeros() {
  EntryDialog& dlg = windows_.entry;
  NewtonListWindow& list = windows_.newtonList;
  results_.newtonListed = true;
  bool accepted = false;
  {
    const UsualEntryWidths usualWidths(dlg);
    dlg.SetDialogWidth(393);
    dlg.SetEditWidth(336);
    AskEntry(dlg, {.title = QStringLiteral("Newton-Raphson Method"),
                   .heading = QStringLiteral("Enter your first approximation"),
                   .entry = StartEntry(numeric_.newtonStart)});
    list.fileName.clear();
    // An empty start starts at 0; one that does not read is named and asked again, as
    // the domain's fields are.
    std::array<double, 1> start{0};
    const NumberFields field{{QCoreApplication::translate("grafyx", "First approximation")},
                             [&dlg](int) { return dlg.Entry(); },
                             [&dlg](int) { dlg.SelectEntry(); }};
    accepted = AcceptNumbers(ui_, variables_, dlg, field, start);
    if (accepted) numeric_.newtonStart = start[0];
  }
  if (!accepted) return;

  // The start stays as typed, for the next run and the lesson; the iterates are listed.
  double x = numeric_.newtonStart;
  const NewtonListing listing = NewtonRaphson(x, texts_, variables_);
  list.SetRows(listing.lines);
  screen_.CaptureGraph();
  list.SetHeading(QString::fromUtf8(kNewtonHeading));
  ListNewtonIterations();
  // An overflow part-way is reported first; the rows before it are then shown, as they
  // tell where the iterates ran off.
  if (!listing.error.empty()) ui_.ShowError(Text(listing.error));
  ui_.ShowModal(list);
  screen_.BlinkItem(GraphCommand::Zeros);
}

void NumericCommands::ListNewtonIterations() {
  if (results_.newtonListed) windows_.newtonList.MoveToStart();
}

void NumericCommands::OnSeries() {
  SeriesWindow& window = windows_.series;
  screen_.CaptureGraph();
  results_.seriesListed = false;
  ShowTermCaption();
  window.SetBoundText(SeriesBound::Start, Text(SeriesBoundTextOnOpen(numeric_.seriesFrom)));
  window.SetBoundText(SeriesBound::End, Text(SeriesBoundTextOnOpen(numeric_.seriesTo)));
  window.fileName.clear();
  if (!window.isVisible()) PlaceBesideGraph(window, geometry_);
  ShowAboveOwner(window, screen_);
  window.activateWindow();
  screen_.BlinkItem(GraphCommand::Series);
}

void NumericCommands::EditSeriesTerm() {
  EntryDialog& dlg = windows_.entry;
  const QString prompt = QStringLiteral("a(k) = ");
  {
    const UsualEntryWidths usualWidths(dlg);
    dlg.move(74, 321);
    dlg.SetDialogWidth(500);
    dlg.SetEditWidth(450);
    dlg.PlaceEntryAfterPrompt(40, prompt);
    AskEntry(dlg, {.title = QStringLiteral("Series Editor"),
                   .heading = QStringLiteral("Enter the k th term of the series"),
                   .prompt = prompt,
                   .entry = Text(texts_.termText)});
    // The term is not evaluated here: a faulty one shows when the sum is computed.
    if (const std::optional<std::string> typed = AcceptedEntry()) {
      const std::string term = typed->empty() ? std::string("0") : *typed;
      // A comma that is no decimal comma here stays, and the sum reports the term.
      texts_.termText = WithDecimalPoints(term).value_or(term);
    }
  }
  dlg.SetPrompt({});
}

void NumericCommands::OnKthTerm() {
  EditSeriesTerm();
  ShowTermCaption();
}

void NumericCommands::OnSeriesBoundEdited(SeriesBound bound, const QString& text) {
  const std::string typed = text.toStdString();
  if (bound == SeriesBound::Start) {
    numeric_.seriesFrom = SeriesStartAfterEdit(typed, numeric_.seriesFrom, numeric_.seriesTo);
  } else {
    numeric_.seriesTo = SeriesEndAfterEdit(typed, numeric_.seriesFrom, numeric_.seriesTo);
  }
}

void NumericCommands::OnSeriesBoundLeft(SeriesBound bound) {
  // Typing may pass through texts that give no k; the one left behind says so, and the
  // field then shows the k in force.
  const std::string typed = windows_.series.BoundText(bound).toStdString();
  if (!typed.empty() && !SeriesBoundReads(typed)) {
    const QString caption =
        bound == SeriesBound::Start ? QStringLiteral("Start k at") : QStringLiteral("End k at");
    ui_.ShowMessage(caption + QStringLiteral(": ") +
                    QCoreApplication::translate("grafyx", "please enter a whole number"));
  }
  const std::int32_t value = bound == SeriesBound::Start ? numeric_.seriesFrom : numeric_.seriesTo;
  windows_.series.SetBoundText(bound, Text(SeriesBoundTextOnExit(value)));
}

// A failed term opens the term editor ten times in a row, once for each of the first
// ten k; the sum is not computed again.
void NumericCommands::OnComputeSeries() {
  SeriesWindow& window = windows_.series;
  SeriesSum sum;
  {
    const BusyCursor busy;
    window.ClearRows();
    window.SetSumCaption(QStringLiteral("Sum = "));
    sum = ComputeSeries(SeriesParts(texts_, variables_, numeric_, results_));
    window.SetRows(sum.rows);
    window.SetSumCaption(Text(sum.caption));
  }
  // An overflow part-way leaves the rows before it listed and the sum unfinished.
  if (!sum.error.empty()) {
    ui_.ShowError(Text(sum.error));
    return;
  }
  if (numeric_.seriesFailed) {
    results_.seriesListed = false;
    for (std::int32_t k = 1; k <= 10; ++k) {
      variables_.seriesK = k;
      EditSeriesTerm();
    }
    ShowTermCaption();
  } else if (results_.seriesListed) {
    window.MoveToStart();
  }
}

void NumericCommands::PrepareWindowsForMode() {
  AreaChoicesWindow& window = windows_.areaChoices;
  window.ShowRule(numeric_.areaMethod);
  if (texts_.plotMode == PlotMode::kIntegration) {
    window.setEnabled(true);
  } else {
    window.hide();
  }
}

void NumericCommands::CloseWindows() {
  windows_.series.close();
  windows_.newtonList.close();
  if (texts_.plotMode == PlotMode::kIntegration) windows_.areaChoices.hide();
}

}  // namespace grafyx
