#include "app/reference_lines.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "expr/eval_entry.h"
#include "graph/viewport.h"
#include "platform/interaction.h"
#include "windows/function_entry_dialog.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

int AskOneValue(Program& program, const char* caption, const char* prompt, const char* label) {
  TChange1Dlg& dlg = *program.Change1Dlg;
  dlg.setWindowTitle(QString::fromUtf8(caption));
  dlg.Label1->setText(QString::fromUtf8(prompt));
  dlg.Label2->setText(QString::fromUtf8(label));
  dlg.Edit1->clear();
  dlg.Edit1->setFocus();
  return program.ui.ShowModal(dlg);
}

void DrawLine(Program& program, double x1, double y1, double x2, double y2) {
  AppState& s = program.state;
  ImageCanvas& image = program.Screen1->GraphImage();
  const Point from = WorldToImage(s, x1, y1);
  const Point to = WorldToImage(s, x2, y2);
  image.pen.color = s.graphColor;
  image.MoveTo(from.x, from.y);
  image.LineTo(to.x, to.y);
}

}  // namespace

void DrawVerticalLine(Program& program) {
  AppState& s = program.state;
  if (AskOneValue(program, "Vertical Line", "Draw a Vertical Line at", "X=") == mrCancel) return;
  ToValue(program.Change1Dlg->Edit1->text().toStdString(), s.verticalLineX, s);
  DrawLine(program, s.verticalLineX, s.yMin, s.verticalLineX, s.yMax);
}

void DrawRay(Program& program) {
  AppState& s = program.state;
  TChange1Dlg& dlg = *program.Change1Dlg;
  QLineEdit* edit = dlg.Edit1;
  // The field moves right, to x = 52 or further, so that "Theta =" fits before it, and
  // narrows to stay inside the dialog.
  const int promptWidth =
      QFontMetrics(dlg.Label2->font()).horizontalAdvance(QStringLiteral("Theta ="));
  const int left = std::max(52, promptWidth + 6);
  edit->setGeometry(left, edit->y(), std::min(edit->width(), dlg.width() - left - 4),
                    edit->height());
  dlg.Label2->setGeometry(2, dlg.Label2->y(), left - 4, dlg.Label2->height());
  const int result = AskOneValue(program, "Ray Line", "Enter your angle in radians", "Theta =");
  if (result != mrCancel) {
    const long double reach = std::sqrt(static_cast<long double>(s.xMax) * s.xMax +
                                        static_cast<long double>(s.yMax) * s.yMax);
    const std::string text = edit->text().toStdString();
    double theta = 0;
    ToValue(text, theta, s);
    if (!text.empty() && !s.evalError && !s.evalUndefined) {
      DrawLine(program, 0, 0,
               static_cast<double>(reach * std::cos(static_cast<long double>(theta))),
               static_cast<double>(reach * std::sin(static_cast<long double>(theta))));
    }
  }
  dlg.SetEditWidth(dlg.EditWidth());  // the dialog's own layout again
  edit->move(24, edit->y());
}

}  // namespace grafyx
