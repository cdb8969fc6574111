#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "graph/axes.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "platform/image_canvas.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"
#include "windows/logical_picture.h"

namespace grafyx {

namespace {

// The Cancel Draw button stands just right of the graph rectangle, the panels and the
// readout a little further right; the function caption is under the x caption.
constexpr int kCancelDrawOffset = 25;
constexpr int kPanelOffset = 35;
constexpr int kSpeedPanelRise = 150;      // the speed panel's top above the rectangle's bottom
constexpr int kFunctionPanelWidth = 674;  // as designed, on a full-size graph
constexpr int kXCaptionOffset = 30;
constexpr int kFunctionCaptionOffset = 60;
// Room kept between two controls and at the window's edge.
constexpr int kGap = 2;
constexpr int kEdge = 4;
// The rectangle never shrinks below this side, however small the window.
constexpr int kSmallestSide = 60;
// The y caption's strip, left of the tick labels.
constexpr int kCaptionStripLeft = 20;
constexpr int kCaptionStripWidth = 40;
// The tick labels start this far below the rectangle (as drawn there).
constexpr int kXLabelOffset = 7;
// The data file's name, in data mode, at the top right of the Draw button.
constexpr int kDataFileCaptionLeft = 583;
constexpr int kDataFileCaptionTop = 10;
constexpr int kDataFileCaptionWidth = 300;

// The room the tick labels of the axes in force take in the graph's font, measured on a
// canvas of its own in the font the window canvas draws them in.
TickLabelRoom LabelRoom(const GraphWindowParts& s) {
  ImageCanvas probe(1, 1);
  return MeasureTickLabels(probe, s.View(), s.looks.fontSize);
}

TickLabelRoom LabelRoomOfDefaultAxes(int fontSize) {
  ImageCanvas probe(1, 1);
  return MeasureTickLabels(probe, Viewport{}, fontSize);
}

// The column right of the graph stands clear of the last x label, which reaches past the
// rectangle by half its width.
int RightOffset(int designOffset, const TickLabelRoom& labels) {
  return std::max(designOffset, labels.right + kGap);
}

int CancelDrawLeft(const GraphGeometry& geometry, const TickLabelRoom& labels) {
  return geometry.graphRight + RightOffset(kCancelDrawOffset, labels);
}

int PanelLeft(const GraphGeometry& geometry, const TickLabelRoom& labels) {
  return geometry.graphRight + RightOffset(kPanelOffset, labels);
}

// The x caption stands under the x labels, however large their font, and under their
// second row where a narrow graph sets them in two.
int XCaptionOffset(const TickLabelRoom& labels, int labelDepth = 0) {
  return std::max({kXCaptionOffset, kXLabelOffset + labels.height + kGap, labelDepth + kGap});
}

int XLabelDepth(const GraphWindowParts& s) {
  ImageCanvas probe(1, 1);
  return FitTickLabels(probe, s.View(), s.looks).depth;
}

// A caption's height: its design height, or more for a larger font.
int CaptionHeight(const QLabel& caption, int designHeight) {
  return std::max(designHeight, QFontMetrics(caption.font()).height() + 2);
}

QString ReadoutSample() {
  return QStringLiteral("x=-1.2345, y=-1.2345         ");
}

}  // namespace

void GraphWindow::LayoutGraph() {
  const GraphWindowParts& s = state_;
  laidOutLabels_ = LabelRoom(s);
  setMinimumSize(SmallestSize(laidOutLabels_));
  const Rect r = RoomForControls(GraphRectangle(width(), height(), s.texts.plotMode));
  laidOutSize_ = size();
  s.geometry.graphLeft = r.left;
  s.geometry.graphTop = r.top;
  s.geometry.graphRight = r.right;
  s.geometry.graphBottom = r.bottom;
  if (s.texts.plotMode != PlotMode::kPolar && s.texts.plotMode != PlotMode::kParametric) {
    PlaceGraphImage();
    ImageCanvas& image = GraphImage();
    image.brush.style = BrushStyle::Clear;
    image.brush.color = s.looks.backColor;
    image.pen.width = 2;
    s.geometry.imageRect = {0, 0, graphImage_->width(), graphImage_->height()};
    s.snapshots.graphBitmap.SetSize(s.geometry.imageRect.Width(), s.geometry.imageRect.Height());
    s.snapshots.graphBitmap.brush.style = BrushStyle::Clear;
    s.snapshots.graphBitmap.brush.color = s.looks.backColor;
    s.snapshots.graphBitmap.pen.color = s.looks.graphColor;
    // Wide enough for the last x label, which reaches past the rectangle.
    s.geometry.labelMargin = s.geometry.graphLeft +
                             std::max(windowCanvas_.TextWidth("0.00"), laidOutLabels_.right + kGap);
    s.geometry.menuHeight = menuBar()->sizeHint().height();
    s.geometry.fullRect = {0, 0, graphImage_->width() + s.geometry.labelMargin,
                           height() - s.geometry.menuHeight};
    s.snapshots.fullBitmap.Clear(s.geometry.fullRect.Width(), s.geometry.fullRect.Height());
    s.snapshots.fullBitmap.brush.style = BrushStyle::Clear;
    s.snapshots.fullBitmap.brush.color = s.looks.backColor;
    s.snapshots.fullBitmap.font.color = s.looks.fontColor;
    s.snapshots.fullBitmap.font.size = s.looks.fontSize;
    s.snapshots.fullBitmap.Assign(PictureAtLogicalPixels(
        *surface_, QRect(0, 0, s.geometry.fullRect.Width(), s.geometry.fullRect.Height())));
  }
  SetUpCaptionStrip(40);
  ProcessEvents();
}

// Room right of the rectangle for the column there (Cancel Draw, the panels, the readout),
// and under it for the captions and panels there.
int GraphWindow::RightRoom(const TickLabelRoom& labels) const {
  const QFrame* rightPanel =
      state_.texts.plotMode == PlotMode::kIntegration ? resultsPanel_ : speedPanel_;
  const int readoutWidth = QFontMetrics(font()).horizontalAdvance(ReadoutSample());
  return std::max(RightOffset(kCancelDrawOffset, labels) + cancelDrawButton_->width(),
                  RightOffset(kPanelOffset, labels) + std::max(rightPanel->width(), readoutWidth)) +
         kEdge;
}

int GraphWindow::BottomRoom(const TickLabelRoom& labels) const {
  const int functionOffset = std::max(
      kFunctionCaptionOffset, XCaptionOffset(labels) + CaptionHeight(*xAxisCaption_, 25) + kGap);
  return functionOffset + functionPanel_->height() + kGap + parameterPanel_->height() + kEdge;
}

// Where the y labels start right of the caption strip, and the top one under the Draw
// button.
int GraphWindow::LeftmostGraph(const TickLabelRoom& labels) {
  return kCaptionStripLeft + kCaptionStripWidth + kGap + labels.left;
}

int GraphWindow::TopmostGraph(const TickLabelRoom& labels) const {
  return drawButton_->geometry().bottom() + 1 + kGap + labels.height / 2;
}

// The smallest window in which the labels of axes as the default ones keep the font in
// force and the controls stay apart; labels of wider axes are drawn smaller there.
QSize GraphWindow::SmallestSize(const TickLabelRoom& labels) const {
  const TickLabelRoom ordinary = LabelRoomOfDefaultAxes(state_.looks.fontSize);
  const int graphWidth = std::max(kSmallestSide, 5 * ordinary.across);
  const int graphHeight = std::max(kSmallestSide, 5 * ordinary.down);
  const int wide = LeftmostGraph(labels) + graphWidth + RightRoom(labels);
  // The parameter panel keeps its width whatever the graph's.
  const int width = std::max(wide, parameterPanel_->x() + parameterPanel_->width() + kEdge);
  // The speed panel's top stands kSpeedPanelRise above the rectangle's bottom, in the window.
  const int graphBottom = std::max(TopmostGraph(labels) + graphHeight, kSpeedPanelRise);
  const QSize smallest(width, menuBar()->sizeHint().height() + graphBottom + BottomRoom(labels));
  // Never larger than the window the program opens on its screen (a lesson's largest font
  // would ask for more than any screen has); the labels are drawn smaller there.
  const GraphGeometry& g = state_.geometry;
  if (g.screenWidth <= 0 || g.screenHeight <= 0) return smallest;
  const WindowSize opened = GraphWindowSize(g.screenWidth, g.screenHeight);
  return smallest.boundedTo(QSize(opened.width, opened.height));
}

// Where the window is large enough the rectangle is the one computed from its size;
// a smaller window (a small screen, a high scale factor, the user's resizing) gives up
// graph to keep the controls right of the graph and the captions under it inside, and
// the tick labels, in the font in force, clear of the caption strip and the Draw button.
Rect GraphWindow::RoomForControls(Rect r) const {
  const TickLabelRoom labels = LabelRoom(state_);
  const int clientHeight = height() - menuBar()->sizeHint().height();
  const int rightRoom = RightRoom(labels);
  const int bottomRoom = BottomRoom(labels);
  r.left = std::max(r.left, LeftmostGraph(labels));
  r.top = std::max(r.top, TopmostGraph(labels));
  r.right = std::max(r.left + kSmallestSide, std::min(r.right, width() - rightRoom));
  r.bottom = std::max(r.top + kSmallestSide, std::min(r.bottom, clientHeight - bottomRoom));
  if (state_.texts.plotMode == PlotMode::kPolar || state_.texts.plotMode == PlotMode::kParametric) {
    const int side = std::min(r.right - r.left, r.bottom - r.top);
    r.right = r.left + side;
    r.bottom = r.top + side;
  }
  return r;
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible() && size() != laidOutSize_) relayoutTimer_->start();
}

void GraphWindow::PlaceGraphImage() {
  const Rect bounds = ImageBounds(state_.View());
  graphImage_->setGeometry(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  graphImage_->ClearPicture();
  // A fresh graph is in the background colour last chosen in the colours window.
  if (state_.looks.axesEraseColor != 0xFFFFFF) {
    ImageCanvas& image = GraphImage();
    image.brush = Brush{state_.looks.axesEraseColor, BrushStyle::Solid};
    image.FillRect({0, 0, image.Width(), image.Height()});
    image.brush = Brush{};
  }
}

void GraphWindow::SetUpCaptionStrip(int width) {
  const GraphWindowParts& s = state_;
  captionStrip_->setGeometry(kCaptionStripLeft, s.geometry.graphTop + 20, width,
                             s.geometry.graphBottom - s.geometry.graphTop - 10);
  captionStrip_->ClearPicture();
  ImageCanvas& strip = captionStrip_->Canvas();
  strip.brush.style = BrushStyle::Clear;
  // After a layout the strip is outlined in the background colour, after a clear in white.
  const Color outline = width == 40 ? s.looks.backColor : 0xFFFFFF;
  strip.brush.color = outline;
  strip.pen.color = outline;
  strip.Rectangle(0, 0, strip.Width(), strip.Height());
  strip.pen.color = s.looks.graphColor;
}

void GraphWindow::ClearScreen() {
  for (const auto& handler : clearScreenHandlers_) handler();
  const GraphWindowParts& s = state_;
  // New axes or a new font size can ask more room of the labels than the layout gave.
  if (LabelRoom(s) != laidOutLabels_) LayoutGraph();
  s.results.frameErase = true;
  windowCanvas_.font.size = s.looks.fontSize;
  windowCanvas_.brush.color = s.looks.backColor;

  PlaceGraphImage();
  ImageCanvas& image = GraphImage();
  image.brush.style = BrushStyle::Clear;
  image.brush.color = s.looks.backColor;
  image.pen.color = s.looks.graphColor;
  image.Rectangle(0, 0, image.Width(), image.Height());

  s.geometry.clearRect = {0, 0, image.Width(), image.Height()};
  s.snapshots.graphBitmap.SetSize(s.geometry.clearRect.Width(), s.geometry.clearRect.Height());
  s.snapshots.graphBitmap.brush.style = BrushStyle::Clear;
  s.snapshots.graphBitmap.brush.color = s.looks.backColor;
  s.snapshots.graphBitmap.copyMode = CopyMode::MergeCopy;
  s.snapshots.graphBitmap.CopyRect(s.geometry.clearRect, image.Image(), s.geometry.clearRect);
  s.snapshots.graphBitmap.copyMode = CopyMode::MergeCopy;

  SetUpCaptionStrip(35);
  captionStrip_->Canvas().font.color = s.looks.fontColor;
  DrawYCaption(s.looks.yAxisLabel, s.looks.fontColor);

  PlacePanels();
  DrawImageTicks();
  DrawAxes();
  ProcessEvents();
}

void GraphWindow::PlacePanels() {
  const GraphWindowParts& s = state_;
  const TickLabelRoom labels = LabelRoom(s);
  const int imageLeft = s.geometry.graphLeft + 1;
  const int imageTop = s.geometry.graphTop + 1;
  // The title and the x caption grow with their font (the graph's fontSize).
  const int titleHeight = CaptionHeight(*titleCaption_, 28);
  xAxisCaption_->setGeometry(imageLeft,
                             s.geometry.graphBottom + XCaptionOffset(labels, XLabelDepth(s)),
                             graphImage_->width(), CaptionHeight(*xAxisCaption_, 25));
  // Under the x caption, however large its font, and clear of the column right of the
  // graph (the readout, Cancel Draw) where a narrow graph brings that column over it.
  functionPanel_->setGeometry(
      functionPanel_->x(),
      std::max(s.geometry.graphBottom + kFunctionCaptionOffset,
               xAxisCaption_->geometry().bottom() + 1 + kGap),
      std::min(kFunctionPanelWidth, PanelLeft(s.geometry, labels) - kGap - functionPanel_->x()),
      functionPanel_->height());
  functionCaption_->resize(functionPanel_->width() - 14, functionCaption_->height());
  // Three lines above the window's bottom, but never over the function caption.
  const int parameterTop = height() - menuBar()->height() - 3 * QFontMetrics(font()).height();
  parameterPanel_->move(
      parameterPanel_->x(),
      std::max(parameterTop, functionPanel_->y() + functionPanel_->height() + kGap));
  resultsPanel_->move(PanelLeft(s.geometry, labels), s.geometry.graphTop + 5);
  // Near the graph's bottom, but under the integration results where a short graph
  // brings them down to it.
  const int resultsBottom = state_.texts.plotMode == PlotMode::kIntegration
                                ? resultsPanel_->y() + resultsPanel_->height() + 10
                                : s.geometry.graphBottom - 30;
  cancelDrawButton_->move(CancelDrawLeft(s.geometry, labels),
                          std::max(s.geometry.graphBottom - 30, resultsBottom));
  pointerReadout_->setGeometry(PanelLeft(s.geometry, labels),
                               cancelDrawButton_->y() + cancelDrawButton_->height() + 10,
                               QFontMetrics(font()).horizontalAdvance(ReadoutSample()), 29);
  speedPanel_->move(PanelLeft(s.geometry, labels), s.geometry.graphBottom - kSpeedPanelRise);

  // Above the graph, a short window brings the title close to the Draw button and to the
  // data file's name: the name moves up out of the title's way (cut at the window's right
  // edge), and the title gives up width to both.
  QRect title(imageLeft, imageTop - titleHeight - 2, graphImage_->width(), titleHeight);
  dataFileCaption_->setGeometry(
      kDataFileCaptionLeft,
      std::clamp(title.top() - kGap - dataFileCaption_->height(), 0, kDataFileCaptionTop),
      std::clamp(width() - kDataFileCaptionLeft - kEdge, 0, kDataFileCaptionWidth),
      dataFileCaption_->height());
  const QRect drawButton = drawButton_->geometry();
  if (title.intersects(drawButton)) title.setLeft(drawButton.right() + 1 + kGap);
  if (title.intersects(dataFileCaption_->geometry()))
    title.setRight(dataFileCaption_->x() - 1 - kGap);
  titleCaption_->setGeometry(title);
}

// Computed from the rectangle, so it holds during a Clear Screen before the panels move.
QPoint GraphWindow::CompanionWindowPlace() const {
  const int imageTop = state_.geometry.graphTop + 1;
  return surface_->mapToGlobal(
      QPoint(CancelDrawLeft(state_.geometry, LabelRoom(state_)), imageTop + 40));
}

void GraphWindow::CaptureGraph() {
  const GraphWindowParts& s = state_;
  s.geometry.fullRect = {0, 0, graphImage_->width() + 2 * s.geometry.labelMargin,
                         height() - s.geometry.menuHeight};
  ProcessEvents();
  s.snapshots.fullBitmap.Assign(PictureAtLogicalPixels(
      *surface_, QRect(0, 0, s.geometry.fullRect.Width(), s.geometry.fullRect.Height())));
  s.snapshots.fullBitmap.brush.style = BrushStyle::Clear;
  s.snapshots.fullBitmap.brush.color = s.looks.backColor;
  s.snapshots.fullBitmap.font.color = s.looks.graphColor;
  s.snapshots.fullBitmap.font.size = 16;

  ImageCanvas& bitmap = s.snapshots.graphBitmap;
  bitmap.SetSize(graphImage_->width(), graphImage_->height());
  bitmap.pen.color = 0xFFFFFF;
  bitmap.Rectangle(0, 0, bitmap.Width(), bitmap.Height());
  bitmap.brush.color = s.looks.backColor;
  bitmap.pen.color = s.looks.graphColor;
  bitmap.font.color = s.looks.fontColor;
  bitmap.font.size = 16;
  bitmap.copyMode = CopyMode::SrcCopy;
  bitmap.CopyRect(s.geometry.clearRect, GraphImage().Image(), s.geometry.clearRect);
  bitmap.copyMode = CopyMode::SrcCopy;
  ProcessEvents();
}

void GraphWindow::DrawFrame() {
  // The frame belongs to the window surface, which the paint event draws whole; here
  // its colour is settled and a repaint asked for.
  const GraphWindowParts& s = state_;
  frameColor_ = FrameColor(s.looks, s.results.frameErase);
  frameShown_ = true;
  windowCanvas_.brush.color = s.looks.backColor;
  windowCanvas_.pen.color = s.looks.graphColor;
  surface_->update();
}

void GraphWindow::DrawAxes() {
  grafyx::DrawAxes(GraphImage(), state_.View(), state_.looks);
}

void GraphWindow::DrawImageTicks() {
  grafyx::DrawImageTicks(GraphImage(), state_.View(), state_.looks);
  windowCanvas_.font.color = state_.looks.fontColor;
  ProcessEvents();
}

void GraphWindow::DrawTickLabels() {
  surface_->update();
}

void GraphWindow::DrawYCaption(const std::string& caption, Color color) {
  grafyx::DrawYCaption(captionStrip_->Canvas(), caption, color, state_.looks.fontSize);
}

void GraphWindow::PaintSurface(Canvas& surface) {
  const GraphWindowParts& s = state_;
  surface.brush = Brush{s.looks.backColor, BrushStyle::Solid};
  surface.FillRect({0, 0, surface.Width(), surface.Height()});
  surface.pen = windowCanvas_.pen;
  surface.font = windowCanvas_.font;
  if (frameShown_) DrawFramePolyline(surface, s.View(), s.looks, frameColor_);
  surface.brush = Brush{s.looks.backColor, BrushStyle::Solid};
  grafyx::DrawTickLabels(surface, s.View(), s.looks);
  windowCanvas_.pen.color = surface.pen.color;
  windowCanvas_.font.color = surface.font.color;
}

}  // namespace grafyx

namespace grafyx {

void GraphWindow::RedrawYCaption() {
  SetUpCaptionStrip(40);
  DrawYCaption(state_.looks.yAxisLabel, state_.looks.fontColor);
}

}  // namespace grafyx
