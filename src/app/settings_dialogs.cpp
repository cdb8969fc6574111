#include "app/settings_dialogs.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/program.h"
#include "expr/eval_entry.h"
#include "graph/parameter_caption.h"
#include "graph/settings_corrections.h"
#include "platform/color.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "platform/number_format.h"
#include "windows/axes_dialog.h"
#include "windows/domain_dialog.h"
#include "windows/function_entry_dialog.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"
#include "windows/parameters_dialog.h"

namespace grafyx {

namespace {

constexpr int kTitleLength = 50;

void CentreOnScreen(QWidget& dialog) {
  const QScreen* screen = dialog.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

// The field the user starts in: its shown text is selected so that typing replaces it.
void MakeFirstField(QLineEdit& edit) {
  edit.setFocus();
  edit.selectAll();
}

void ShowNumber(QLineEdit& edit, double value, int width = 8, int decimals = 5) {
  edit.setText(QString::fromStdString(FormatFixed(value, width, decimals)));
}

void ReadNumber(const QLineEdit& edit, double& target, AppState& state) {
  ToValue(edit.text().toStdString(), target, state);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The y-caption strip left of the graph gets a fresh picture, outlined in the
// background colour, with the caption reading upward.
void RedrawYCaption(TScreen1& screen, const AppState& s) {
  screen.Image2->setGeometry(20, s.graphTop + 20, 40, s.graphBottom - s.graphTop - 10);
  screen.Image2->ClearPicture();
  ImageCanvas& strip = screen.Image2->Canvas();
  strip.brush.style = BrushStyle::Clear;
  strip.brush.color = s.backColor;
  strip.pen.color = s.backColor;
  strip.Rectangle(0, 0, strip.Width(), strip.Height());
  screen.DrawYCaption(s.yAxisLabel, s.fontColor);
}

}  // namespace

// The size is in points at 96 dots per inch, like every canvas font of the program.
void ShowCaption(QLabel& label, const std::string& text, const AppState& s) {
  QFont font = label.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(s.fontSize * 96.0 / 72.0))));
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, ToQColor(s.fontColor));
  label.setPalette(palette);
  label.setText(Text(text));
}

void EditDomain(Program& program) {
  AppState& s = program.state;
  TDomainDlg& dlg = *program.DomainDlg;
  dlg.setWindowTitle(QStringLiteral("Domain"));
  dlg.Label3->clear();
  const bool inT = s.plotMode == kPolar || s.plotMode == kParametric;
  double& start = inT ? s.tStart : s.domainStart;
  double& end = inT ? s.tEnd : s.domainEnd;
  dlg.Label1->setText(inT ? QStringLiteral("Start t at") : QStringLiteral("Start x at"));
  dlg.Label2->setText(inT ? QStringLiteral(" End t at ") : QStringLiteral(" End x at "));
  ShowNumber(*dlg.Edit1, start);
  ShowNumber(*dlg.Edit2, end);
  MakeFirstField(*dlg.Edit1);
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    ReadNumber(*dlg.Edit1, start, s);
    ReadNumber(*dlg.Edit2, end, s);
  }
  CorrectDomain(s);
}

void EditAxesBounds(Program& program) {
  AppState& s = program.state;
  TAxesDlg& dlg = *program.AxesDlg;
  s.axesChanged = false;
  double* bounds[4] = {&s.xMin, &s.xMax, &s.yMin, &s.yMax};
  for (int i = 0; i < 4; ++i) ShowNumber(*dlg.Edit[i], *bounds[i]);
  MakeFirstField(*dlg.Edit[0]);
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    for (int i = 0; i < 4; ++i) {
      const double before = *bounds[i];
      ReadNumber(*dlg.Edit[i], *bounds[i], s);
      if (*bounds[i] != before) s.axesChanged = true;
    }
  }
  CorrectAxesBounds(s, program.Screen1->Plotsequence1->isChecked());
}

void EditStepSize(Program& program) {
  AppState& s = program.state;
  TChange1Dlg& dlg = *program.Change1Dlg;
  dlg.setWindowTitle(QStringLiteral("Stepsize"));
  dlg.Label1->setText(QStringLiteral("For a smoother graph, reduce stepsize"));
  dlg.Label2->clear();
  ShowNumber(*dlg.Edit1, s.stepSize, 5, 4);
  MakeFirstField(*dlg.Edit1);
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != mrCancel) ReadNumber(*dlg.Edit1, s.stepSize, s);
  CorrectStepSize(s);
}

void EditGraphTitle(Program& program) {
  AppState& s = program.state;
  TChange1Dlg& dlg = *program.Change1Dlg;
  dlg.setWindowTitle(QStringLiteral("Graph Title"));
  dlg.Label1->setText(QStringLiteral("Enter a Title"));
  dlg.Label2->clear();
  dlg.Edit1->setText(Text(s.graphTitle));
  MakeFirstField(*dlg.Edit1);
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    s.graphTitle = dlg.Edit1->text().left(kTitleLength).toStdString();
  }
}

void EditAxisLabels(Program& program) {
  AppState& s = program.state;
  TDomainDlg& dlg = *program.DomainDlg;
  dlg.SetDialogWidth(347);
  dlg.SetBevelWidth(270);
  dlg.setWindowTitle(QStringLiteral("Axes Labels"));
  dlg.Label3->setText(QStringLiteral("Place labels on the Axes"));
  dlg.Label1->setText(QStringLiteral("Horizontal"));
  dlg.Label2->setText(QStringLiteral(" Vertical "));
  dlg.Edit1->setText(Text(s.xAxisLabel));
  dlg.Edit2->setText(Text(s.yAxisLabel));
  MakeFirstField(*dlg.Edit1);
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    s.xAxisLabel = dlg.Edit1->text().toStdString();
    s.yAxisLabel = dlg.Edit2->text().toStdString();
    TScreen1& screen = *program.Screen1;
    RedrawYCaption(screen, s);
    ShowCaption(*screen.Panel9, s.xAxisLabel, s);
  }
  ProcessEvents();
}

void EditParameters(Program& program) {
  AppState& s = program.state;
  TParamDlg& dlg = *program.ParamDlg;
  for (int i = 0; i < 6; ++i) ShowNumber(*dlg.Edit[i], s.paramValue[i]);
  MakeFirstField(*dlg.Edit[0]);
  CentreOnScreen(dlg);

  if (program.ui.ShowModal(dlg) != mrCancel) {
    TScreen1& screen = *program.Screen1;
    for (int i = 0; i < 6; ++i) {
      const double before = s.paramValue[i];
      ReadNumber(*dlg.Edit[i], s.paramValue[i], s);
      if (s.paramValue[i] != before) {
        screen.ParamLabel[i]->setText(Text(ParameterCaption(i, s.paramValue[i])));
      }
    }
    screen.Panel10->show();
  }
  ProcessEvents();
}

void ClearResultCaptions(Program& program) {
  TScreen1& screen = *program.Screen1;
  for (QLabel* label : {screen.Label1, screen.Label3, screen.Label4, screen.Label5, screen.Label6,
                        screen.Label7, screen.Panel2}) {
    label->clear();
  }
}

}  // namespace grafyx
