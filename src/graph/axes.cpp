#include "graph/axes.h"

#include <array>

#include "graph/viewport.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr const char* kBlanks = "             ";  // 13 blanks hide an older, longer label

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

}  // namespace

Color FrameColor(const AppState& s) {
  return s.frameErase ? s.backColor : s.tickColor;
}

void DrawFramePolyline(Canvas& window, const AppState& s, Color penColor) {
  window.pen.color = penColor;
  window.pen.style = PenStyle::Solid;
  const std::array<Point, 5> corners{{{s.graphLeft, s.graphTop},
                                      {s.graphRight, s.graphTop},
                                      {s.graphRight, s.graphBottom},
                                      {s.graphLeft, s.graphBottom},
                                      {s.graphLeft, s.graphTop}}};
  window.Polyline(corners);
  window.brush.color = s.backColor;
  window.pen.color = s.graphColor;
}

void DrawAxes(Canvas& image, const AppState& s) {
  image.pen.width = 1;
  image.pen.color = s.axesColor;
  image.pen.style = PenStyle::DashDot;
  if (s.yMin < 0 && 0 < s.yMax) {
    const Point from = WorldToImage(s, s.xMin, 0);
    const Point to = WorldToImage(s, s.xMax, 0);
    image.MoveTo(from.x, from.y);
    image.LineTo(to.x, to.y);
  }
  if (s.xMin < 0 && 0 < s.xMax) {
    const Point from = WorldToImage(s, 0, s.yMin);
    const Point to = WorldToImage(s, 0, s.yMax);
    image.MoveTo(from.x, from.y);
    image.LineTo(to.x, to.y);
  }
  image.pen.style = PenStyle::Solid;
  image.pen.color = s.graphColor;
  image.pen.width = 2;
}

void DrawImageTicks(Canvas& image, const AppState& s) {
  const long double dx = Tenth(s.xMin, s.xMax);
  const long double dy = Tenth(s.yMin, s.yMax);
  const Point origin = WorldToImage(s, 0, 0);
  for (int i = 0; i <= 10; ++i) {
    image.pen.color = s.tickColor;
    const Point p = WorldToImage(s, TickValue(s.xMin, dx, i), s.yMin);
    if (s.yMin <= 0 && 0 <= s.yMax) {
      image.MoveTo(p.x, origin.y - 3);
      image.LineTo(p.x, origin.y + 3);
    }
  }
  for (int i = 0; i <= 10; ++i) {
    image.pen.color = s.tickColor;
    const Point p = WorldToImage(s, s.xMin, TickValue(s.yMin, dy, i));
    if (s.xMin <= 0 && 0 <= s.xMax) {
      image.MoveTo(origin.x - 3, p.y);
      image.LineTo(origin.x + 3, p.y);
    }
  }
  image.pen.color = s.graphColor;
}

void DrawTickLabels(Canvas& window, const AppState& s) {
  window.pen.color = s.tickColor;
  window.font.color = s.fontColor;
  window.font.size = s.fontSize;
  const long double dx = Tenth(s.xMin, s.xMax);
  const long double dy = Tenth(s.yMin, s.yMax);
  const Point corner = WorldToPixel(s, s.xMin, s.yMin);
  const int blankWidth = window.TextWidth(kBlanks);
  const int blankHeight = window.TextHeight(kBlanks);

  for (int i = 0; i <= 10; ++i) {
    const double x = TickValue(s.xMin, dx, i);
    const Point p = WorldToPixel(s, x, s.yMin);
    window.MoveTo(p.x, p.y);
    window.LineTo(p.x, p.y + 4);
    if (i % 2 == 0) {
      const std::string label = FormatXTick(x, s.xMin, s.xMax);
      window.TextOut(p.x - blankWidth / 2, corner.y + 7, kBlanks);
      window.TextOut(p.x - window.TextWidth(label) / 2, corner.y + 7, label);
    }
  }
  for (int i = 0; i <= 10; ++i) {
    const double y = TickValue(s.yMin, dy, i);
    const Point p = WorldToPixel(s, s.xMin, y);
    window.MoveTo(p.x - 4, p.y);
    window.LineTo(p.x, p.y);
    if (i % 2 == 0) {
      const std::string label = FormatYTick(y, s.yMin, s.yMax);
      window.TextOut(corner.x - blankWidth - 10, p.y - blankHeight / 2, kBlanks);
      window.TextOut(corner.x - window.TextWidth(label) - 10, p.y - window.TextHeight(label) / 2,
                     label);
    }
  }
  for (int i = 0; i <= 10; ++i) {
    const Point p = WorldToPixel(s, s.xMax, TickValue(s.yMin, dy, i));
    window.MoveTo(p.x, p.y);
    window.LineTo(p.x + 4, p.y);
  }
  window.font.color = s.fontColor;
  window.pen.color = s.graphColor;
}

std::string FormatXTick(double value, double min, double max) {
  const TickFormat f = TickFormatFor(min, max, false);
  return FormatFixed(value, f.width, f.decimals);
}

std::string FormatYTick(double value, double min, double max) {
  const TickFormat f = TickFormatFor(min, max, true);
  return FormatFixed(value, f.width, f.decimals);
}

void DrawYCaption(Canvas& strip, const std::string& caption, Color color, int fontSize) {
  strip.font.size = fontSize;
  strip.font.color = color;
  strip.font.orientation = 900;
  strip.TextOut(8, strip.Height() / 2 + strip.TextWidth(caption) / 2, caption);
  strip.font.orientation = 0;
}

}  // namespace grafyx
