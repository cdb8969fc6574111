#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "graph/axes.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "state/app_state.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"

namespace grafyx {

namespace {

// The Cancel Draw button stands just right of the graph rectangle.
int CancelDrawLeft(const AppState& s) {
  return s.graphRight + 25;
}

}  // namespace

void GraphWindow::LayoutGraph() {
  AppState& s = state_;
  const Rect r = GraphRectangle(width(), height(), s.plotMode);
  s.graphLeft = r.left;
  s.graphTop = r.top;
  s.graphRight = r.right;
  s.graphBottom = r.bottom;
  if (s.plotMode != kPolar && s.plotMode != kParametric) {
    PlaceGraphImage();
    ImageCanvas& image = GraphImage();
    image.brush.style = BrushStyle::Clear;
    image.brush.color = s.backColor;
    image.pen.width = 2;
    s.imageRect = {0, 0, graphImage_->width(), graphImage_->height()};
    s.graphBitmap.SetSize(s.imageRect.Width(), s.imageRect.Height());
    s.graphBitmap.brush.style = BrushStyle::Clear;
    s.graphBitmap.brush.color = s.backColor;
    s.graphBitmap.pen.color = s.graphColor;
    s.labelMargin = s.graphLeft + windowCanvas_.TextWidth("0.00");
    s.menuHeight = menuBar()->sizeHint().height();
    s.fullRect = {0, 0, graphImage_->width() + s.labelMargin, height() - s.menuHeight};
    s.fullBitmap.Clear(s.fullRect.Width(), s.fullRect.Height());
    s.fullBitmap.brush.style = BrushStyle::Clear;
    s.fullBitmap.brush.color = s.backColor;
    s.fullBitmap.font.color = s.fontColor;
    s.fullBitmap.font.size = s.fontSize;
    s.fullBitmap.Assign(
        surface_->grab(QRect(0, 0, s.fullRect.Width(), s.fullRect.Height())).toImage());
  }
  SetUpCaptionStrip(40);
  ProcessEvents();
}

void GraphWindow::PlaceGraphImage() {
  const Rect bounds = ImageBounds(state_);
  graphImage_->setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  graphImage_->ClearPicture();
  // A fresh graph is in the background colour last chosen in the colours window.
  if (state_.axesEraseColor != 0xFFFFFF) {
    ImageCanvas& image = GraphImage();
    image.brush = Brush{state_.axesEraseColor, BrushStyle::Solid};
    image.FillRect({0, 0, image.Width(), image.Height()});
    image.brush = Brush{};
  }
}

void GraphWindow::SetUpCaptionStrip(int width) {
  const AppState& s = state_;
  captionStrip_->setGeometry(20, s.graphTop + 20, width, s.graphBottom - s.graphTop - 10);
  captionStrip_->ClearPicture();
  ImageCanvas& strip = captionStrip_->Canvas();
  strip.brush.style = BrushStyle::Clear;
  // After a layout the strip is outlined in the background colour, after a clear in white.
  const Color outline = width == 40 ? s.backColor : 0xFFFFFF;
  strip.brush.color = outline;
  strip.pen.color = outline;
  strip.Rectangle(0, 0, strip.Width(), strip.Height());
  strip.pen.color = s.graphColor;
}

void GraphWindow::ClearScreen() {
  for (const auto& handler : clearScreenHandlers_) handler();
  AppState& s = state_;
  s.frameErase = true;
  windowCanvas_.font.size = s.fontSize;
  windowCanvas_.brush.color = s.backColor;

  PlaceGraphImage();
  ImageCanvas& image = GraphImage();
  image.brush.style = BrushStyle::Clear;
  image.brush.color = s.backColor;
  image.pen.color = s.graphColor;
  image.Rectangle(0, 0, image.Width(), image.Height());

  s.clearRect = {0, 0, image.Width(), image.Height()};
  s.graphBitmap.SetSize(s.clearRect.Width(), s.clearRect.Height());
  s.graphBitmap.brush.style = BrushStyle::Clear;
  s.graphBitmap.brush.color = s.backColor;
  s.graphBitmap.copyMode = CopyMode::MergeCopy;
  s.graphBitmap.CopyRect(s.clearRect, image.Image(), s.clearRect);
  s.graphBitmap.copyMode = CopyMode::MergeCopy;

  SetUpCaptionStrip(35);
  captionStrip_->Canvas().font.color = s.fontColor;
  DrawYCaption(s.yAxisLabel, s.fontColor);

  PlacePanels();
  DrawImageTicks();
  DrawAxes();
  ProcessEvents();
}

void GraphWindow::PlacePanels() {
  const AppState& s = state_;
  const int imageLeft = s.graphLeft + 1;
  const int imageTop = s.graphTop + 1;
  functionPanel_->move(functionPanel_->x(), s.graphBottom + 60);
  parameterPanel_->move(parameterPanel_->x(),
                        height() - menuBar()->height() - 3 * QFontMetrics(font()).height());
  resultsPanel_->move(s.graphRight + 35, s.graphTop + 5);
  // The title and the x caption grow with their font (the graph's fontSize).
  const int titleHeight = std::max(28, QFontMetrics(titleCaption_->font()).height() + 2);
  const int xCaptionHeight = std::max(25, QFontMetrics(xAxisCaption_->font()).height() + 2);
  titleCaption_->setGeometry(imageLeft, imageTop - titleHeight - 2, graphImage_->width(),
                             titleHeight);
  xAxisCaption_->setGeometry(imageLeft, s.graphBottom + 30, graphImage_->width(), xCaptionHeight);
  cancelDrawButton_->move(CancelDrawLeft(s), s.graphBottom - 30);
  pointerReadout_->setGeometry(
      s.graphRight + 35, cancelDrawButton_->y() + cancelDrawButton_->height() + 10,
      QFontMetrics(font()).horizontalAdvance(QStringLiteral("x=-1.2345, y=-1.2345         ")), 29);
  speedPanel_->move(s.graphRight + 35, s.graphBottom - 150);
}

// Computed from the rectangle, so it holds during a Clear Screen before the panels move.
QPoint GraphWindow::CompanionWindowPlace() const {
  const int imageTop = state_.graphTop + 1;
  return surface_->mapToGlobal(QPoint(CancelDrawLeft(state_), imageTop + 40));
}

void GraphWindow::CaptureGraph() {
  AppState& s = state_;
  s.fullRect = {0, 0, graphImage_->width() + 2 * s.labelMargin, height() - s.menuHeight};
  ProcessEvents();
  s.fullBitmap.Assign(
      surface_->grab(QRect(0, 0, s.fullRect.Width(), s.fullRect.Height())).toImage());
  s.fullBitmap.brush.style = BrushStyle::Clear;
  s.fullBitmap.brush.color = s.backColor;
  s.fullBitmap.font.color = s.graphColor;
  s.fullBitmap.font.size = 16;

  ImageCanvas& bitmap = s.graphBitmap;
  bitmap.SetSize(graphImage_->width(), graphImage_->height());
  bitmap.pen.color = 0xFFFFFF;
  bitmap.Rectangle(0, 0, bitmap.Width(), bitmap.Height());
  bitmap.brush.color = s.backColor;
  bitmap.pen.color = s.graphColor;
  bitmap.font.color = s.fontColor;
  bitmap.font.size = 16;
  bitmap.copyMode = CopyMode::SrcCopy;
  bitmap.CopyRect(s.clearRect, GraphImage().Image(), s.clearRect);
  bitmap.copyMode = CopyMode::SrcCopy;
  ProcessEvents();
}

void GraphWindow::DrawFrame() {
  // The frame belongs to the window surface, which the paint event draws whole; here
  // its colour is settled and a repaint asked for.
  const AppState& s = state_;
  frameColor_ = FrameColor(s);
  frameShown_ = true;
  windowCanvas_.brush.color = s.backColor;
  windowCanvas_.pen.color = s.graphColor;
  surface_->update();
}

void GraphWindow::DrawAxes() {
  grafyx::DrawAxes(GraphImage(), state_);
}

void GraphWindow::DrawImageTicks() {
  grafyx::DrawImageTicks(GraphImage(), state_);
  windowCanvas_.font.color = state_.fontColor;
  ProcessEvents();
}

void GraphWindow::DrawTickLabels() {
  surface_->update();
}

void GraphWindow::DrawYCaption(const std::string& caption, Color color) {
  grafyx::DrawYCaption(captionStrip_->Canvas(), caption, color, state_.fontSize);
}

void GraphWindow::PaintSurface(Canvas& surface) {
  const AppState& s = state_;
  surface.brush = Brush{s.backColor, BrushStyle::Solid};
  surface.FillRect({0, 0, surface.Width(), surface.Height()});
  surface.pen = windowCanvas_.pen;
  surface.font = windowCanvas_.font;
  if (frameShown_) DrawFramePolyline(surface, s, frameColor_);
  surface.brush = Brush{s.backColor, BrushStyle::Solid};
  grafyx::DrawTickLabels(surface, s);
  windowCanvas_.pen.color = surface.pen.color;
  windowCanvas_.font.color = surface.font.color;
}

}  // namespace grafyx

namespace grafyx {

void GraphWindow::RedrawYCaption() {
  SetUpCaptionStrip(40);
  DrawYCaption(state_.yAxisLabel, state_.fontColor);
}

}  // namespace grafyx
