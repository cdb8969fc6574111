#include "app/reference_lines.h"

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "expr/eval_entry.h"
#include "graph/viewport.h"
#include "platform/interaction.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

ModalResult AskOneValue(Program& program, const char* caption, const char* prompt,
                        const char* label) {
  EntryDialog& dlg = *program.entryDialog;
  dlg.setWindowTitle(QString::fromUtf8(caption));
  dlg.SetHeading(QString::fromUtf8(prompt));
  dlg.SetPrompt(QString::fromUtf8(label));
  dlg.SetEntry({});
  dlg.SelectEntry();
  return program.ui.ShowModal(dlg);
}

void DrawLine(Program& program, double x1, double y1, double x2, double y2) {
  AppState& s = program.state;
  ImageCanvas& image = program.graphWindow->GraphImage();
  const Point from = WorldToImage(s, x1, y1);
  const Point to = WorldToImage(s, x2, y2);
  image.pen.color = s.graphColor;
  image.MoveTo(from.x, from.y);
  image.LineTo(to.x, to.y);
}

}  // namespace

void DrawVerticalLine(Program& program) {
  AppState& s = program.state;
  if (AskOneValue(program, "Vertical Line", "Draw a Vertical Line at", "X=") == ModalResult::Cancel)
    return;
  ToValue(program.entryDialog->Entry().toStdString(), s.verticalLineX, s);
  DrawLine(program, s.verticalLineX, s.yMin, s.verticalLineX, s.yMax);
}

void DrawRay(Program& program) {
  AppState& s = program.state;
  EntryDialog& dlg = *program.entryDialog;
  // The field moves right, to x = 52 or further, so that "Theta =" fits before it.
  dlg.PlaceEntryAfterPrompt(52, QStringLiteral("Theta ="));
  const ModalResult result =
      AskOneValue(program, "Ray Line", "Enter your angle in radians", "Theta =");
  if (result != ModalResult::Cancel) {
    const long double reach = std::sqrt(static_cast<long double>(s.xMax) * s.xMax +
                                        static_cast<long double>(s.yMax) * s.yMax);
    const std::string text = dlg.Entry().toStdString();
    double theta = 0;
    ToValue(text, theta, s);
    if (!text.empty() && !s.evalError && !s.evalUndefined) {
      DrawLine(program, 0, 0,
               static_cast<double>(reach * std::cos(static_cast<long double>(theta))),
               static_cast<double>(reach * std::sin(static_cast<long double>(theta))));
    }
  }
  dlg.SetEditWidth(dlg.EditWidth());  // the dialog's own layout again
  dlg.MoveEntryTo(24);
}

}  // namespace grafyx
