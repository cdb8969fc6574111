/*
 * Draws the reference lines a student places on the graph image by hand: a vertical line at a
 * chosen x, and a ray from the origin at a chosen angle. Each one asks for a single value in the
 * shared entry dialog and reads it through the number entry against the current variables. World
 * coordinates are turned into image points through the viewport, and the line is drawn in the
 * graph colour.
 */
#include "app/reference_lines.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/ask_entry.h"
#include "app/number_fields.h"
#include "graph/viewport.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/graph_geometry.h"
#include "state/world_window.h"
#include "windows/entry_dialog.h"
#include "windows/graph_window.h"

namespace grafyx {

ReferenceLines::ReferenceLines(const Parts& parts, Interaction& ui, EntryDialog& entryDialog,
                               GraphWindow& screen)
    : variables_(parts.variables),
      world_(parts.world),
      looks_(parts.looks),
      results_(parts.results),
      geometry_(parts.geometry),
      ui_(ui),
      entryDialog_(entryDialog),
      screen_(screen) {}

ModalResult ReferenceLines::AskOneValue(const char* caption, const char* prompt,
                                        const char* label) {
  AskEntry(entryDialog_, {.title = QString::fromUtf8(caption),
                          .heading = QString::fromUtf8(prompt),
                          .prompt = QString::fromUtf8(label)});
  return ui_.ShowModal(entryDialog_);
}

// Both ends are given in world coordinates, and the pen takes the graph colour before each line is
// drawn.
void ReferenceLines::DrawLine(double x1, double y1, double x2, double y2) {
  ImageCanvas& image = screen_.GraphImage();
  const Point from = WorldToImage(ViewportOf(world_, geometry_), x1, y1);
  const Point to = WorldToImage(ViewportOf(world_, geometry_), x2, y2);
  image.pen.color = looks_.graphColor;
  image.MoveTo(from.x, from.y);
  image.LineTo(to.x, to.y);
}

void ReferenceLines::DrawVerticalLine() {
  if (AskOneValue("Vertical Line", "Draw a Vertical Line at", "X=") == ModalResult::Cancel) return;
  // An empty field draws at the last place; one that does not read says so and draws
  // nothing rather than a line where the student did not ask for one.
  double x = results_.verticalLineX;
  if (const std::optional<QString> problem = ReadField(QCoreApplication::translate("grafyx", "X"),
                                                       entryDialog_.Entry(), x, variables_)) {
    ui_.ShowMessage(*problem);
    return;
  }
  // The new x is stored only after a good read, so a later empty field redraws at this x.
  results_.verticalLineX = x;
  DrawLine(results_.verticalLineX, world_.yMin, results_.verticalLineX, world_.yMax);
}

void ReferenceLines::DrawRay() {
  EntryDialog& dlg = entryDialog_;
  // The field moves right, to x = 52 or further, so that "Theta =" fits before it.
  dlg.PlaceEntryAfterPrompt(52, QStringLiteral("Theta ="));
  const ModalResult result = AskOneValue("Ray Line", "Enter your angle in radians", "Theta =");
  if (result != ModalResult::Cancel) {
    // The ray's length is the distance from the origin to (xMax, yMax). With xMax = 3 and yMax = 4
    // it is 5, so theta = 0 ends at world (5, 0).
    const long double reach = std::sqrt(static_cast<long double>(world_.xMax) * world_.xMax +
                                        static_cast<long double>(world_.yMax) * world_.yMax);
    const QString text = dlg.Entry();
    double theta = 0;
    const std::optional<QString> problem =
        ReadField(QCoreApplication::translate("grafyx", "Theta"), text, theta, variables_);
    if (problem) ui_.ShowMessage(*problem);
    // An empty entry draws nothing here, unlike the vertical line, which reuses its last x.
    if (!text.isEmpty() && !problem) {
      DrawLine(0, 0, static_cast<double>(reach * std::cos(static_cast<long double>(theta))),
               static_cast<double>(reach * std::sin(static_cast<long double>(theta))));
    }
  }
  // This runs after Cancel as well, undoing PlaceEntryAfterPrompt so that the next question asked
  // in this dialog does not inherit the moved field.
  dlg.SetEditWidth(dlg.EditWidth());  // the dialog's own layout again
  dlg.MoveEntryTo(24);
}

}  // namespace grafyx
