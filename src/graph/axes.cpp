#include "graph/axes.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "graph/viewport.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr const char* kBlanks = "             ";  // 13 blanks hide an older, longer label
// Pixels kept free between two labels, and the smallest size labels shrink to.
constexpr int kLabelGap = 2;
constexpr int kSmallestLabelSize = 6;
constexpr int kXLabelOffset = 7;  // the bottom labels' top below the rectangle

struct TickFormat {
  int width;
  int decimals;
};

// The tenfold range picks the decimals; y labels carry one fewer except on wide ranges.
// A range that is not a number takes the first row.
TickFormat TickFormatFor(double min, double max, bool yAxis) {
  const long double r = 10.0L * (static_cast<long double>(max) - min);
  if (!(r > 1)) return yAxis ? TickFormat{4, 3} : TickFormat{5, 4};
  if (r <= 10) return yAxis ? TickFormat{4, 2} : TickFormat{5, 3};
  if (r <= 100) return yAxis ? TickFormat{4, 1} : TickFormat{5, 2};
  return {5, 1};
}

long double Tenth(double min, double max) {
  return (static_cast<long double>(max) - min) / 10;
}

double TickValue(double min, long double step, int i) {
  return static_cast<double>(min + i * step);
}

// Digits beyond what the blanks can cover run into the next label: such a value is
// written in the E-form, at most eleven characters.
std::string LabelText(double value, TickFormat f) {
  std::string text = FormatFixed(value, f.width, f.decimals);
  if (text.size() > std::strlen(kBlanks)) text = FormatExponent(value, 3);
  return text;
}

// The widest label of each edge and a label's height, in the canvas's current font.
struct LabelExtent {
  int xWidth = 0;
  int yWidth = 0;
  int height = 0;
};

LabelExtent MeasureLabels(Canvas& window, const Viewport& view) {
  const long double dx = Tenth(view.xMin, view.xMax);
  const long double dy = Tenth(view.yMin, view.yMax);
  LabelExtent extent;
  for (int i = 0; i <= 10; i += 2) {
    const std::string x = FormatXTick(TickValue(view.xMin, dx, i), view.xMin, view.xMax);
    const std::string y = FormatYTick(TickValue(view.yMin, dy, i), view.yMin, view.yMax);
    extent.xWidth = std::max(extent.xWidth, window.TextWidth(x));
    extent.yWidth = std::max(extent.yWidth, window.TextWidth(y));
    extent.height = std::max({extent.height, window.TextHeight(x), window.TextHeight(y)});
  }
  return extent;
}

// The labels' room in the canvas's current font. Along the bottom a label's blanks must
// not reach the label before it; up the left edge a label fits between its neighbours.
TickLabelRoom RoomInCurrentFont(Canvas& window, const Viewport& view) {
  const LabelExtent extent = MeasureLabels(window, view);
  const int blanks = window.TextWidth(kBlanks);
  const int reach = std::max(extent.xWidth, (blanks + extent.xWidth + 1) / 2);
  return {extent.yWidth + 10, (extent.xWidth + 1) / 2, extent.height, reach + kLabelGap,
          extent.height + kLabelGap};
}

// Whether the labels in the canvas's current font stay apart, the bottom ones in `rows`
// rows (two rows leave each label twice the room to the next one in its row).
bool LabelsFit(Canvas& window, const Viewport& view, int rows) {
  const TickLabelRoom room = RoomInCurrentFont(window, view);
  return room.across <= rows * (view.graph.right - view.graph.left) / 5.0L &&
         room.down <= (view.graph.bottom - view.graph.top) / 5.0L;
}

// The largest size from `fontSize` down to the smallest at which the labels fit in `rows`
// rows, or 0 where none does.
int LargestFittingSize(Canvas& window, const Viewport& view, int fontSize, int rows) {
  for (int size = fontSize; size >= std::min(fontSize, kSmallestLabelSize); --size) {
    window.font.size = size;
    if (LabelsFit(window, view, rows)) return size;
  }
  return 0;
}

}  // namespace

Color FrameColor(const Appearance& looks, bool frameErased) {
  return frameErased ? looks.backColor : looks.tickColor;
}

void DrawFramePolyline(Canvas& window, const Viewport& view, const Appearance& looks,
                       Color penColor) {
  window.pen.color = penColor;
  window.pen.style = PenStyle::Solid;
  const std::array<Point, 5> corners{{{view.graph.left, view.graph.top},
                                      {view.graph.right, view.graph.top},
                                      {view.graph.right, view.graph.bottom},
                                      {view.graph.left, view.graph.bottom},
                                      {view.graph.left, view.graph.top}}};
  window.Polyline(corners);
  window.brush.color = looks.backColor;
  window.pen.color = looks.graphColor;
}

void DrawAxes(Canvas& image, const Viewport& view, const Appearance& looks) {
  image.pen.width = 1;
  image.pen.color = looks.axesColor;
  image.pen.style = PenStyle::DashDot;
  if (view.yMin < 0 && 0 < view.yMax) {
    const Point from = WorldToImage(view, view.xMin, 0);
    const Point to = WorldToImage(view, view.xMax, 0);
    image.MoveTo(from.x, from.y);
    image.LineTo(to.x, to.y);
  }
  if (view.xMin < 0 && 0 < view.xMax) {
    const Point from = WorldToImage(view, 0, view.yMin);
    const Point to = WorldToImage(view, 0, view.yMax);
    image.MoveTo(from.x, from.y);
    image.LineTo(to.x, to.y);
  }
  image.pen.style = PenStyle::Solid;
  image.pen.color = looks.graphColor;
  image.pen.width = 2;
}

void DrawImageTicks(Canvas& image, const Viewport& view, const Appearance& looks) {
  const long double dx = Tenth(view.xMin, view.xMax);
  const long double dy = Tenth(view.yMin, view.yMax);
  const Point origin = WorldToImage(view, 0, 0);
  for (int i = 0; i <= 10; ++i) {
    image.pen.color = looks.tickColor;
    const Point p = WorldToImage(view, TickValue(view.xMin, dx, i), view.yMin);
    if (view.yMin <= 0 && 0 <= view.yMax) {
      image.MoveTo(p.x, origin.y - 3);
      image.LineTo(p.x, origin.y + 3);
    }
  }
  for (int i = 0; i <= 10; ++i) {
    image.pen.color = looks.tickColor;
    const Point p = WorldToImage(view, view.xMin, TickValue(view.yMin, dy, i));
    if (view.xMin <= 0 && 0 <= view.xMax) {
      image.MoveTo(origin.x - 3, p.y);
      image.LineTo(origin.x + 3, p.y);
    }
  }
  image.pen.color = looks.graphColor;
}

TickLabelRoom MeasureTickLabels(Canvas& window, const Viewport& view, int fontSize) {
  const Font kept = window.font;
  window.font.size = fontSize;
  window.font.orientation = 0;
  const TickLabelRoom room = RoomInCurrentFont(window, view);
  window.font = kept;
  return room;
}

TickLabelFit FitTickLabels(Canvas& window, const Viewport& view, const Appearance& looks) {
  const Font kept = window.font;
  window.font.orientation = 0;
  // One row in the largest size that fits, else two rows, else two rows in the smallest.
  TickLabelFit fit{std::min(looks.fontSize, kSmallestLabelSize), true, 0};
  if (const int one = LargestFittingSize(window, view, looks.fontSize, 1)) {
    fit = {one, false, 0};
  } else if (const int two = LargestFittingSize(window, view, looks.fontSize, 2)) {
    fit = {two, true, 0};
  }
  window.font.size = fit.size;
  fit.depth = kXLabelOffset + (fit.twoRows ? 2 : 1) * window.TextHeight(kBlanks);
  window.font = kept;
  return fit;
}

void DrawTickLabels(Canvas& window, const Viewport& view, const Appearance& looks) {
  window.pen.color = looks.tickColor;
  window.font.color = looks.fontColor;
  const TickLabelFit fit = FitTickLabels(window, view, looks);
  window.font.size = fit.size;
  const long double dx = Tenth(view.xMin, view.xMax);
  const long double dy = Tenth(view.yMin, view.yMax);
  const Point corner = WorldToPixel(view, view.xMin, view.yMin);
  const int blankWidth = window.TextWidth(kBlanks);
  const int blankHeight = window.TextHeight(kBlanks);

  for (int i = 0; i <= 10; ++i) {
    const double x = TickValue(view.xMin, dx, i);
    const Point p = WorldToPixel(view, x, view.yMin);
    window.MoveTo(p.x, p.y);
    window.LineTo(p.x, p.y + 4);
    if (i % 2 == 0) {
      const std::string label = FormatXTick(x, view.xMin, view.xMax);
      const bool lower = fit.twoRows && i % 4 == 2;
      const int top = corner.y + kXLabelOffset + (lower ? blankHeight : 0);
      window.TextOut(p.x - blankWidth / 2, top, kBlanks);
      window.TextOut(p.x - window.TextWidth(label) / 2, top, label);
    }
  }
  for (int i = 0; i <= 10; ++i) {
    const double y = TickValue(view.yMin, dy, i);
    const Point p = WorldToPixel(view, view.xMin, y);
    window.MoveTo(p.x - 4, p.y);
    window.LineTo(p.x, p.y);
    if (i % 2 == 0) {
      const std::string label = FormatYTick(y, view.yMin, view.yMax);
      window.TextOut(corner.x - blankWidth - 10, p.y - blankHeight / 2, kBlanks);
      window.TextOut(corner.x - window.TextWidth(label) - 10, p.y - window.TextHeight(label) / 2,
                     label);
    }
  }
  for (int i = 0; i <= 10; ++i) {
    const Point p = WorldToPixel(view, view.xMax, TickValue(view.yMin, dy, i));
    window.MoveTo(p.x, p.y);
    window.LineTo(p.x + 4, p.y);
  }
  window.font.color = looks.fontColor;
  window.font.size = looks.fontSize;
  window.pen.color = looks.graphColor;
}

std::string FormatXTick(double value, double min, double max) {
  return LabelText(value, TickFormatFor(min, max, false));
}

std::string FormatYTick(double value, double min, double max) {
  return LabelText(value, TickFormatFor(min, max, true));
}

void DrawYCaption(Canvas& strip, const std::string& caption, Color color, int fontSize) {
  strip.font.size = fontSize;
  strip.font.color = color;
  strip.font.orientation = 900;
  strip.TextOut(8, strip.Height() / 2 + strip.TextWidth(caption) / 2, caption);
  strip.font.orientation = 0;
}

}  // namespace grafyx
