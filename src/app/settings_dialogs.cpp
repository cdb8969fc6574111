#include "app/settings_dialogs.h"

#include <QScreen>
#include <string>

#include "app/program.h"
#include "expr/eval_entry.h"
#include "graph/parameter_caption.h"
#include "graph/settings_corrections.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "platform/number_format.h"
#include "windows/axes_dialog.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/parameters_dialog.h"
#include "windows/two_field_dialog.h"

namespace grafyx {

namespace {

constexpr int kTitleLength = 50;

void CentreOnScreen(QWidget& dialog) {
  const QScreen* screen = dialog.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

QString NumberText(double value, int width = 8, int decimals = 5) {
  return QString::fromStdString(FormatFixed(value, width, decimals));
}

void ReadNumber(const QString& text, double& target, AppState& state) {
  ToValue(text.toStdString(), target, state);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

void EditDomain(Program& program) {
  AppState& s = program.state;
  TwoFieldDialog& dlg = *program.twoFieldDialog;
  dlg.setWindowTitle(QStringLiteral("Domain"));
  dlg.SetHeading({});
  const bool inT = s.plotMode == kPolar || s.plotMode == kParametric;
  double& start = inT ? s.tStart : s.domainStart;
  double& end = inT ? s.tEnd : s.domainEnd;
  dlg.SetPrompts(inT ? QStringLiteral("Start t at") : QStringLiteral("Start x at"),
                 inT ? QStringLiteral(" End t at ") : QStringLiteral(" End x at "));
  dlg.SetEntries(NumberText(start), NumberText(end));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    ReadNumber(dlg.FirstEntry(), start, s);
    ReadNumber(dlg.SecondEntry(), end, s);
  }
  CorrectDomain(s);
}

void EditAxesBounds(Program& program) {
  AppState& s = program.state;
  AxesDialog& dlg = *program.axesDialog;
  s.axesChanged = false;
  double* bounds[4] = {&s.xMin, &s.xMax, &s.yMin, &s.yMax};
  for (int i = 0; i < 4; ++i) dlg.SetEntry(i, NumberText(*bounds[i]));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    for (int i = 0; i < 4; ++i) {
      const double before = *bounds[i];
      ReadNumber(dlg.Entry(i), *bounds[i], s);
      if (*bounds[i] != before) s.axesChanged = true;
    }
  }
  CorrectAxesBounds(s, program.graphWindow->PlotAsSequence());
}

void EditStepSize(Program& program) {
  AppState& s = program.state;
  EntryDialog& dlg = *program.entryDialog;
  dlg.setWindowTitle(QStringLiteral("Stepsize"));
  dlg.SetHeading(QStringLiteral("For a smoother graph, reduce stepsize"));
  dlg.SetPrompt({});
  dlg.SetEntry(NumberText(s.stepSize, 5, 4));
  dlg.SelectEntry();
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) ReadNumber(dlg.Entry(), s.stepSize, s);
  CorrectStepSize(s);
}

void EditGraphTitle(Program& program) {
  AppState& s = program.state;
  EntryDialog& dlg = *program.entryDialog;
  dlg.setWindowTitle(QStringLiteral("Graph Title"));
  dlg.SetHeading(QStringLiteral("Enter a Title"));
  dlg.SetPrompt({});
  dlg.SetEntry(Text(s.graphTitle));
  dlg.SelectEntry();
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    s.graphTitle = dlg.Entry().left(kTitleLength).toStdString();
  }
}

void EditAxisLabels(Program& program) {
  AppState& s = program.state;
  TwoFieldDialog& dlg = *program.twoFieldDialog;
  dlg.SetDialogWidth(347);
  dlg.SetBevelWidth(270);
  dlg.setWindowTitle(QStringLiteral("Axes Labels"));
  dlg.SetHeading(QStringLiteral("Place labels on the Axes"));
  dlg.SetPrompts(QStringLiteral("Horizontal"), QStringLiteral(" Vertical "));
  dlg.SetEntries(Text(s.xAxisLabel), Text(s.yAxisLabel));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    s.xAxisLabel = dlg.FirstEntry().toStdString();
    s.yAxisLabel = dlg.SecondEntry().toStdString();
    GraphWindow& screen = *program.graphWindow;
    screen.RedrawYCaption();
    screen.ShowXAxisCaption(s.xAxisLabel);
  }
  ProcessEvents();
}

void EditParameters(Program& program) {
  AppState& s = program.state;
  ParametersDialog& dlg = *program.parametersDialog;
  for (int i = 0; i < 6; ++i) dlg.SetEntry(i, NumberText(s.paramValue[i]));
  dlg.SelectFirstEntry();
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != ModalResult::Cancel) {
    GraphWindow& screen = *program.graphWindow;
    for (int i = 0; i < 6; ++i) {
      const double before = s.paramValue[i];
      ReadNumber(dlg.Entry(i), s.paramValue[i], s);
      if (s.paramValue[i] != before)
        screen.SetParameterCaption(i, ParameterCaption(i, s.paramValue[i]));
    }
    screen.ShowParameterPanel();
  }
  ProcessEvents();
}

}  // namespace grafyx
