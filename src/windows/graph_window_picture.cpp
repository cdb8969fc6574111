/*
 * Renders what the graph window shows onto any Canvas: the plotted surface, the caption strip, the
 * visible caption labels, the bevels of the function and parameter panels, and a snapshot of the
 * results panel. DrawSurfaceAndCaptions sets the order of layers and calls DrawLabel for text and
 * DrawPanelEdges for bevels. CanvasFont turns a label's Qt font and text colour into the canvas's
 * font.
 */
#include <QFrame>
#include <QLabel>
#include <cmath>

#include "platform/offset_canvas.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"

namespace grafyx {

namespace {

// A label's pixel font as the canvas's point size at 96 dots per inch.
Font CanvasFont(const QLabel& label) {
  const QFont& f = label.font();
  // A pixel-sized font gives its size directly; a point-sized one converts at 96 dots per inch, so
  // 9 points becomes 12 pixels.
  const double pixels = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
  Font font;
  font.color = FromQColor(label.palette().color(QPalette::WindowText));
  // Back to points at 96 dots per inch: 12 pixels gives 9 points. The result never drops below 1,
  // so a tiny font still draws.
  font.size = std::max(1, static_cast<int>(std::lround(pixels * 72.0 / 96.0)));
  font.bold = f.bold();
  return font;
}

}  // namespace

void GraphWindow::DrawSurfaceAndCaptions(Canvas& target) {
  DrawingPass pass(target);
  PaintSurface(target);

  const RecordedImageCanvas& strip = captionStrip_->Canvas();
  // The strip's recorded drawing is replayed through an OffsetCanvas at the strip's position, so
  // its calls land where the strip sits in the window.
  OffsetCanvas stripPlace(target, {captionStrip_->x(), captionStrip_->y()}, strip.Width(),
                          strip.Height());
  strip.DrawOn(stripPlace);

  DrawLabel(target, *titleCaption_);
  DrawLabel(target, *xAxisCaption_);
  DrawLabel(target, *dataFileCaption_);
  // isVisibleTo(surface_) judges visibility relative to surface_, so a panel counts as shown even
  // while the window itself is not on screen.
  if (functionPanel_->isVisibleTo(surface_)) {
    DrawPanelEdges(target, *functionPanel_);
    DrawLabel(target, *functionCaption_);
  }
  if (parameterPanel_->isVisibleTo(surface_)) {
    DrawPanelEdges(target, *parameterPanel_);
    for (const QLabel* caption : parameterCaptions_) DrawLabel(target, *caption);
  }
  // The integration results are boxes of their own; they go in as they look.
  if (resultsPanel_->isVisibleTo(surface_)) {
    const QRect r = resultsPanel_->geometry();
    // The grabbed panel image is stretched into the panel's geometry, given here as left, top,
    // right and bottom.
    target.StretchDraw({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
                       resultsPanel_->grab().toImage());
  }
}

void GraphWindow::DrawLabel(Canvas& target, const QLabel& label) const {
  // An empty or hidden label draws nothing.
  if (label.text().isEmpty() || !label.isVisibleTo(surface_)) return;
  const std::string text = label.text().toStdString();
  target.font = CanvasFont(label);
  target.brush.style = BrushStyle::Clear;
  // contentsRect is in the label's own coordinates; adding the label's origin as mapped into
  // surface_ gives the canvas's coordinates.
  const QRect box = label.contentsRect().translated(label.mapTo(surface_, QPoint(0, 0)));
  const int width = target.TextWidth(text);
  const int height = target.TextHeight(text);
  int x = box.left();
  // Centring example: a 40-pixel text in a 100-pixel box starts 30 pixels in. A label with both
  // flags set ends up right-aligned, because that test runs last.
  if (label.alignment() & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
  if (label.alignment() & Qt::AlignRight) x = box.right() + 1 - width;
  // Text is centred vertically unless it is aligned to the top; bottom alignment is also centred.
  int y = box.top() + (box.height() - height) / 2;
  if (label.alignment() & Qt::AlignTop) y = box.top();
  target.TextOut(x, y, text);
}

// A raised panel's bevel: light along the top and left, dark along the bottom and right.
void GraphWindow::DrawPanelEdges(Canvas& target, const QFrame& panel) const {
  const QRect r = panel.geometry();
  const int left = r.left();
  const int top = r.top();
  // Right and bottom are the last pixels inside the rectangle, hence the -1.
  const int right = r.left() + r.width() - 1;
  const int bottom = r.top() + r.height() - 1;
  target.pen = Pen{FromQColor(panel.palette().color(QPalette::Light)), 1};
  // Each bevel is a three-point polyline; the two share the bottom-left and top-right corners.
  const Point lit[] = {{left, bottom}, {left, top}, {right, top}};
  target.Polyline(lit);
  target.pen = Pen{FromQColor(panel.palette().color(QPalette::Dark)), 1};
  const Point shaded[] = {{left, bottom}, {right, bottom}, {right, top}};
  target.Polyline(shaded);
}

}  // namespace grafyx
