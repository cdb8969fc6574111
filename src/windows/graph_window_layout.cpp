#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "app/program.h"
#include "graph/axes.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"

namespace grafyx {

void TScreen1::LayoutGraph() {
  AppState& s = program_.state;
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
    s.imageRect = {0, 0, Image1->width(), Image1->height()};
    s.graphBitmap.SetSize(s.imageRect.Width(), s.imageRect.Height());
    s.graphBitmap.brush.style = BrushStyle::Clear;
    s.graphBitmap.brush.color = s.backColor;
    s.graphBitmap.pen.color = s.graphColor;
    s.labelMargin = s.graphLeft + windowCanvas_.TextWidth("0.00");
    s.menuHeight = menuBar()->sizeHint().height();
    s.fullRect = {0, 0, Image1->width() + s.labelMargin, height() - s.menuHeight};
    s.fullBitmap.Clear(s.fullRect.Width(), s.fullRect.Height());
    s.fullBitmap.brush.style = BrushStyle::Clear;
    s.fullBitmap.brush.color = s.backColor;
    s.fullBitmap.font.color = s.fontColor;
    s.fullBitmap.font.size = s.fontSize;
    s.fullBitmap.Assign(
        Surface->grab(QRect(0, 0, s.fullRect.Width(), s.fullRect.Height())).toImage());
  }
  SetUpCaptionStrip(40);
  ProcessEvents();
}

void TScreen1::PlaceGraphImage() {
  const Rect bounds = ImageBounds(program_.state);
  Image1->setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  Image1->ClearPicture();
}

void TScreen1::SetUpCaptionStrip(int width) {
  const AppState& s = program_.state;
  Image2->setGeometry(20, s.graphTop + 20, width, s.graphBottom - s.graphTop - 10);
  Image2->ClearPicture();
  ImageCanvas& strip = Image2->Canvas();
  strip.brush.style = BrushStyle::Clear;
  // After a layout the strip is outlined in the background colour, after a clear in white.
  const Color outline = width == 40 ? s.backColor : 0xFFFFFF;
  strip.brush.color = outline;
  strip.pen.color = outline;
  strip.Rectangle(0, 0, strip.Width(), strip.Height());
  strip.pen.color = s.graphColor;
}

void TScreen1::ClearScreen() {
  AppState& s = program_.state;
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
  Image2->Canvas().font.color = s.fontColor;
  DrawYCaption(s.yAxisLabel, s.fontColor);

  PlacePanels();
  DrawImageTicks();
  DrawAxes();
  ProcessEvents();
}

void TScreen1::PlacePanels() {
  const AppState& s = program_.state;
  const int imageLeft = s.graphLeft + 1;
  const int imageTop = s.graphTop + 1;
  Panel1->move(Panel1->x(), s.graphBottom + 60);
  Label1->resize(Label1->width(), 30);
  Panel10->move(Panel10->x(), height() - menuBar()->height() - 3 * QFontMetrics(font()).height());
  Panel3->move(s.graphRight + 35, s.graphTop + 5);
  Panel2->setGeometry(imageLeft, imageTop - 30, Image1->width(), Panel2->height());
  Panel9->setGeometry(imageLeft, s.graphBottom + 30, Image1->width(), 25);
  DrawBtn->move(s.graphRight + 25, s.graphBottom - 30);
  StatusBar1->setGeometry(
      s.graphRight + 35, DrawBtn->y() + DrawBtn->height() + 10,
      QFontMetrics(font()).horizontalAdvance(QStringLiteral("x=-1.2345, y=-1.2345         ")), 29);
  Panel8->move(s.graphRight + 35, s.graphBottom - 150);
}

void TScreen1::CaptureGraph() {
  AppState& s = program_.state;
  s.fullRect = {0, 0, Image1->width() + 2 * s.labelMargin, height() - s.menuHeight};
  ProcessEvents();
  s.fullBitmap.Assign(
      Surface->grab(QRect(0, 0, s.fullRect.Width(), s.fullRect.Height())).toImage());
  s.fullBitmap.brush.style = BrushStyle::Clear;
  s.fullBitmap.brush.color = s.backColor;
  s.fullBitmap.font.color = s.graphColor;
  s.fullBitmap.font.size = 16;

  ImageCanvas& bitmap = s.graphBitmap;
  bitmap.SetSize(Image1->width(), Image1->height());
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

void TScreen1::DrawFrame() {
  // The frame belongs to the window surface, which the paint event draws whole; here
  // its colour is settled and a repaint asked for.
  const AppState& s = program_.state;
  frameColor_ = FrameColor(s);
  frameShown_ = true;
  windowCanvas_.brush.color = s.backColor;
  windowCanvas_.pen.color = s.graphColor;
  Surface->update();
}

void TScreen1::DrawAxes() {
  grafyx::DrawAxes(GraphImage(), program_.state);
}

void TScreen1::DrawImageTicks() {
  grafyx::DrawImageTicks(GraphImage(), program_.state);
  windowCanvas_.font.color = program_.state.fontColor;
  ProcessEvents();
}

void TScreen1::DrawTickLabels() {
  Surface->update();
}

void TScreen1::DrawYCaption(const std::string& caption, Color color) {
  grafyx::DrawYCaption(Image2->Canvas(), caption, color, program_.state.fontSize);
}

void TScreen1::Screen1Paint(Canvas& surface) {
  const AppState& s = program_.state;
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
