/*
 * Draws a table's rows as symbols at their world points and, when joining is chosen, as lines
 * through them. Cells are evaluated through Dconvert each time a point is needed. PlotIt makes two
 * passes over the used rows, symbols first and then lines, and asks the session before each row so
 * that a cancel stops either pass. DrawDataSymbol centres one symbol with offsets measured at size
 * 14, draws it at its own size and reports how far it reaches around the point.
 */
#include "data/data_plot.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "data/cell_form.h"
#include "data/data_table.h"
#include "graph/tracer.h"
#include "graph/viewport.h"

namespace grafyx {

namespace {

struct SymbolShape {
  std::string_view character;
  int drawSize;
  long double heightFactor;  // of the text height at size 14
  long double widthFactor;   // of the text width at size 14
};

constexpr SymbolShape kSymbols[] = {
    {"o", 12, 0.4L, 0.2L},
    {"+", 12, 0.35L, 0.2L},
    {"x", 12, 0.35L, 0.2L},
    {".", 14, 0.65L, 0.2L},
};

constexpr int kMeasureSize = 14;

// Any dataSymbol outside 1..4 draws the "o" shape.
const SymbolShape& ShapeOf(int dataSymbol) {
  return kSymbols[dataSymbol >= 1 && dataSymbol <= 4 ? dataSymbol - 1 : 0];
}

// A row is a point only when both cells evaluate; an empty or unreadable cell, or a row beyond the
// grid, gives nullopt.
std::optional<std::pair<double, double>> RowPoint(const DataTable& table,
                                                  const EvalContext& context, int xColumn,
                                                  int yColumn, int row) {
  const std::optional<double> x = Dconvert(table.grid.Cell(xColumn, row), context);
  const std::optional<double> y = Dconvert(table.grid.Cell(yColumn, row), context);
  if (!x || !y) return std::nullopt;
  return std::make_pair(*x, *y);
}

}  // namespace

void DrawDataSymbol(const PlotParts& s, const DrawSession& session, TraceHost& host, double x,
                    double y) {
  Canvas& image = host.GraphCanvas();
  image.font.color = s.looks.fontColor;
  image.font.size = kMeasureSize;
  const Point p = WorldToImage(s.view, x, y);
  const SymbolShape& shape = ShapeOf(s.choices.dataSymbol);
  // Offsets come from the size-14 extent while drawing uses drawSize; an "o" whose size-14 text is
  // 20 high moves up by Nearest(0.4 * 20) = 8.
  const int h = static_cast<int>(Nearest(shape.heightFactor * image.TextHeight(shape.character)));
  const int w = static_cast<int>(Nearest(shape.widthFactor * image.TextWidth(shape.character)));
  image.font.size = shape.drawSize;
  image.TextOut(p.x - w, p.y - h, shape.character);
  // The reach is measured at drawSize, before the size goes back to 14 for the next symbol's
  // measurements.
  const int reach = std::max(image.TextWidth(shape.character), image.TextHeight(shape.character));
  image.font.size = kMeasureSize;
  host.NoteMark(ReachesImage(image, p, p, reach));
  session.Pause(host);
}

PlotResult PlotIt(const PlotParts& s, const DataTable& table, DrawSession& session, TraceHost& host,
                  int xColumn, int yColumn) {
  // One painter for all the symbols and lines, rather than one opened for each.
  DrawingPass pass(host.GraphCanvas());
  DrawSession::Scope plotting = session.Begin(DrawKind::DataPlot);
  for (int row = 1; row <= table.rowsUsed; ++row) {
    // Asked before each row, so a cancel in a long table takes effect within one row.
    if (!session.Continue(host)) return PlotResult::Cancelled;
    if (const auto point = RowPoint(table, s.context, xColumn, yColumn, row)) {
      DrawDataSymbol(s, session, host, point->first, point->second);
    }
  }
  // The lines come in a second pass, after every symbol, so they are drawn over the symbols.
  if (s.choices.dataConnect && table.rowsUsed >= 1) {
    bool broken = false;
    if (const auto first = RowPoint(table, s.context, xColumn, yColumn, 1)) {
      MoveToWorld(s.view, s.looks, host, first->first, first->second);
    } else {
      // broken means the pen has no last point: with rows 1 and 2 readable, 3 empty and 4
      // readable, a line joins 1 and 2, then the pen moves to 4 without drawing.
      broken = true;
    }
    for (int row = 2; row <= table.rowsUsed; ++row) {
      if (!session.Continue(host)) return PlotResult::Cancelled;
      if (const auto point = RowPoint(table, s.context, xColumn, yColumn, row)) {
        if (broken) {
          MoveToWorld(s.view, s.looks, host, point->first, point->second);
        } else {
          LineToWorld(s.view, s.looks, session, host, point->first, point->second);
        }
        broken = false;
      } else {
        broken = true;
      }
    }
  }
  return PlotResult::Finished;
}

}  // namespace grafyx
