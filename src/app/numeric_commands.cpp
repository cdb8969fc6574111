#include "app/numeric_commands.h"

#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>

#include "app/program.h"
#include "app/settings_dialogs.h"
#include "expr/eval_entry.h"
#include "numeric/newton_raphson.h"
#include "numeric/series_bounds.h"
#include "numeric/series_sum.h"
#include "numeric/subintervals_entry.h"
#include "platform/busy_cursor.h"
#include "platform/interaction.h"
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

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The text of an entry the user accepted, or nullopt after Cancel.
std::optional<std::string> AcceptedEntry(Program& program, EntryDialog& dialog) {
  if (program.ui.ShowModal(dialog) == ModalResult::Cancel) return std::nullopt;
  return dialog.Entry().toStdString();
}

// The series window opens against the right edge of the screen, below the rule window.
void PlaceBesideGraph(QWidget& window, const AppState& s) {
  constexpr int kPreferredTop = 380;
  const QRect frame = window.frameGeometry();
  const int top = std::max(0, std::min(kPreferredTop, s.screenHeight - frame.height() - 40));
  window.move(std::max(0, s.screenWidth - frame.width()), top);
}

void ShowTermCaption(Program& program) {
  program.seriesWindow->SetTermCaption(Text(TermCaption(program.state)));
}

// Commands that change settings, texts or values stop a running drawing first, as the
// graph window's own commands do.
void ConnectSeriesWindow(Program& program) {
  SeriesWindow& window = *program.seriesWindow;
  Program* p = &program;
  auto connect = [&window, p](SeriesCommand command, void (*handler)(Program&)) {
    window.OnCommand(command, [p, handler] {
      p->Guard([p, handler] { p->RunStoppingDraw([p, handler] { handler(*p); }); });
    });
  };
  connect(SeriesCommand::KthTerm, OnKthTerm);
  connect(SeriesCommand::Compute, OnComputeSeries);
  connect(SeriesCommand::Parameters, EditParameters);
  window.OnCommand(SeriesCommand::Help, [p] { p->graphWindow->RunCommand(GraphCommand::Help); });
  window.OnBoundEdited([p](SeriesBound bound, const QString& text) {
    p->Guard([p, bound, &text] { OnSeriesBoundEdited(*p, bound, text); });
  });
  window.OnBoundLeft(
      [p](SeriesBound bound) { p->Guard([p, bound] { OnSeriesBoundLeft(*p, bound); }); });
}

}  // namespace

void ConnectNumericCommands(Program& program) {
  GraphWindow& window = *program.graphWindow;
  Program* p = &program;
  auto connect = [&window, p](GraphCommand command, void (*handler)(Program&)) {
    window.OnCommand(command, [p, handler] { p->RunStoppingDraw([p, handler] { handler(*p); }); });
  };
  connect(GraphCommand::Subintervals, OnSubintervals);
  connect(GraphCommand::AreaType, OnAreaType);
  connect(GraphCommand::Zeros, OnZeros);
  connect(GraphCommand::Series, OnSeries);
  program.areaChoices->OnRuleChosen(
      [p](char rule) { p->Guard([p, rule] { ChooseAreaRule(*p, rule); }); });
  ConnectSeriesWindow(program);
}

void OnSubintervals(Program& program) {
  AppState& s = program.state;
  EntryDialog& dlg = *program.entryDialog;
  dlg.setWindowTitle(QStringLiteral("Number of Subintervals"));
  dlg.SetHeading(QStringLiteral("Enter the number of Subintervals"));
  dlg.SetPrompt({});
  dlg.SetEntry(Text(SubintervalsText(s.subintervals)));
  dlg.SelectEntry();
  const std::optional<std::string> typed = AcceptedEntry(program, dlg);
  s.subintervals = SubintervalsAfterEntry(
      s.subintervals, typed ? std::optional<std::string_view>(*typed) : std::nullopt);
}

void OnAreaType(Program& program) {
  program.graphWindow->CaptureGraph();
  AreaChoicesWindow& window = *program.areaChoices;
  window.ShowRule(program.state.areaMethod);
  window.AlignRight(program.state.screenWidth);
  ShowAboveOwner(window, *program.graphWindow);
}

void ChooseAreaRule(Program& program, char rule) {
  program.state.areaMethod = rule;
}

void OnZeros(Program& program) {
  AppState& s = program.state;
  EntryDialog& dlg = *program.entryDialog;
  NewtonListWindow& list = *program.newtonList;
  s.newtonListed = true;
  std::optional<std::string> typed;
  {
    const UsualEntryWidths usualWidths(dlg);
    dlg.SetDialogWidth(393);
    dlg.SetEditWidth(336);
    dlg.SetEntry({});
    dlg.SelectEntry();
    s.newtonStart = 0;
    dlg.setWindowTitle(QStringLiteral("Newton-Raphson Method"));
    dlg.SetHeading(QStringLiteral("Enter your first approximation"));
    dlg.SetPrompt({});
    list.fileName.clear();
    typed = AcceptedEntry(program, dlg);
    // An empty start, or one that does not evaluate, starts at 0.
    if (typed) ToValue(*typed, s.newtonStart, s);
  }
  if (!typed) return;

  const NewtonListing listing = NewtonRaphson(s.newtonStart, s, s);
  list.SetRows(listing.lines);
  program.graphWindow->CaptureGraph();
  list.SetHeading(QString::fromUtf8(kNewtonHeading));
  ListNewtonIterations(program);
  // An overflow part-way is reported first; the rows before it are then shown, as they
  // tell where the iterates ran off.
  if (!listing.error.empty()) program.ui.ShowError(Text(listing.error));
  program.ui.ShowModal(list);
  program.graphWindow->BlinkItem(GraphCommand::Zeros);
}

void ListNewtonIterations(Program& program) {
  if (program.state.newtonListed) program.newtonList->MoveToStart();
}

void OnSeries(Program& program) {
  AppState& s = program.state;
  SeriesWindow& window = *program.seriesWindow;
  program.graphWindow->CaptureGraph();
  s.seriesListed = false;
  ShowTermCaption(program);
  window.SetBoundText(SeriesBound::Start, Text(SeriesBoundTextOnOpen(s.seriesFrom)));
  window.SetBoundText(SeriesBound::End, Text(SeriesBoundTextOnOpen(s.seriesTo)));
  window.fileName.clear();
  if (!window.isVisible()) PlaceBesideGraph(window, s);
  ShowAboveOwner(window, *program.graphWindow);
  window.activateWindow();
  program.graphWindow->BlinkItem(GraphCommand::Series);
}

void EditSeriesTerm(Program& program) {
  AppState& s = program.state;
  EntryDialog& dlg = *program.entryDialog;
  const QString prompt = QStringLiteral("a(k) = ");
  {
    const UsualEntryWidths usualWidths(dlg);
    dlg.move(74, 321);
    dlg.SetDialogWidth(500);
    dlg.SetEditWidth(450);
    dlg.setWindowTitle(QStringLiteral("Series Editor"));
    dlg.SetPrompt(prompt);
    dlg.PlaceEntryAfterPrompt(40, prompt);
    dlg.SetHeading(QStringLiteral("Enter the k th term of the series"));
    dlg.SetEntry(Text(s.termText));
    dlg.SelectEntry();
    // The term is not evaluated here: a faulty one shows when the sum is computed.
    if (const std::optional<std::string> typed = AcceptedEntry(program, dlg)) {
      s.termText = typed->empty() ? "0" : *typed;
    }
  }
  dlg.SetPrompt({});
}

void OnKthTerm(Program& program) {
  EditSeriesTerm(program);
  ShowTermCaption(program);
}

void OnSeriesBoundEdited(Program& program, SeriesBound bound, const QString& text) {
  AppState& s = program.state;
  const std::string typed = text.toStdString();
  if (bound == SeriesBound::Start) {
    s.seriesFrom = SeriesStartAfterEdit(typed, s.seriesFrom, s.seriesTo);
  } else {
    s.seriesTo = SeriesEndAfterEdit(typed, s.seriesFrom, s.seriesTo);
  }
}

void OnSeriesBoundLeft(Program& program, SeriesBound bound) {
  const AppState& s = program.state;
  const std::int32_t value = bound == SeriesBound::Start ? s.seriesFrom : s.seriesTo;
  program.seriesWindow->SetBoundText(bound, Text(SeriesBoundTextOnExit(value)));
}

// A failed term opens the term editor ten times in a row, once for each of the first
// ten k; the sum is not computed again.
void OnComputeSeries(Program& program) {
  AppState& s = program.state;
  SeriesWindow& window = *program.seriesWindow;
  SeriesSum sum;
  {
    const BusyCursor busy;
    window.ClearRows();
    window.SetSumCaption(QStringLiteral("Sum = "));
    sum = ComputeSeries(s);
    window.SetRows(sum.rows);
    window.SetSumCaption(Text(sum.caption));
  }
  // An overflow part-way leaves the rows before it listed and the sum unfinished.
  if (!sum.error.empty()) {
    program.ui.ShowError(Text(sum.error));
    return;
  }
  if (s.seriesFailed) {
    s.seriesListed = false;
    for (std::int32_t k = 1; k <= 10; ++k) {
      s.seriesK = k;
      EditSeriesTerm(program);
    }
    ShowTermCaption(program);
  } else if (s.seriesListed) {
    window.MoveToStart();
  }
}

void PrepareNumericWindowsForMode(Program& program) {
  AreaChoicesWindow& window = *program.areaChoices;
  window.ShowRule(program.state.areaMethod);
  if (program.state.plotMode == kIntegration) {
    window.setEnabled(true);
  } else {
    window.hide();
  }
}

void CloseNumericWindows(Program& program) {
  program.seriesWindow->close();
  program.newtonList->close();
  if (program.state.plotMode == kIntegration) program.areaChoices->hide();
}

}  // namespace grafyx
