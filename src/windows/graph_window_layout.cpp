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
#include "state/app_state.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"
#include "windows/logical_picture.h"

namespace grafyx {

namespace {

// The Cancel Draw button stands just right of the graph rectangle, the panels and the
// readout a little further right; the function caption is under the x caption.
constexpr int kCancelDrawOffset = 25;
constexpr int kPanelOffset = 35;
constexpr int kFunctionPanelWidth = 674;  // as designed, on a full-size graph
constexpr int kXCaptionOffset = 30;
constexpr int kFunctionCaptionOffset = 60;
// Room kept between two controls and at the window's edge.
constexpr int kGap = 2;
constexpr int kEdge = 4;
// The rectangle never shrinks below this side, however small the window.
constexpr int kSmallestSide = 60;
// The data file's name, in data mode, at the top right of the Draw button.
constexpr int kDataFileCaptionLeft = 583;
constexpr int kDataFileCaptionTop = 10;
constexpr int kDataFileCaptionWidth = 300;

int CancelDrawLeft(const AppState& s) {
  return s.graphRight + kCancelDrawOffset;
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
  AppState& s = state_;
  const Rect r = RoomForControls(GraphRectangle(width(), height(), s.plotMode));
  laidOutSize_ = size();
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
        PictureAtLogicalPixels(*surface_, QRect(0, 0, s.fullRect.Width(), s.fullRect.Height())));
  }
  SetUpCaptionStrip(40);
  ProcessEvents();
}

// Where the window is large enough the rectangle is the one computed from its size;
// a smaller window (a small screen, a high scale factor, the user's resizing) gives up
// graph to keep the controls right of the graph and the captions under it inside.
Rect GraphWindow::RoomForControls(Rect r) const {
  const int clientHeight = height() - menuBar()->sizeHint().height();
  const QFrame* rightPanel = state_.plotMode == kIntegration ? resultsPanel_ : speedPanel_;
  const int readoutWidth = QFontMetrics(font()).horizontalAdvance(ReadoutSample());
  const int rightRoom = std::max(kCancelDrawOffset + cancelDrawButton_->width(),
                                 kPanelOffset + std::max(rightPanel->width(), readoutWidth)) +
                        kEdge;
  const int functionOffset =
      std::max(kFunctionCaptionOffset, kXCaptionOffset + CaptionHeight(*xAxisCaption_, 25) + kGap);
  const int bottomRoom =
      functionOffset + functionPanel_->height() + kGap + parameterPanel_->height() + kEdge;
  r.right = std::max(r.left + kSmallestSide, std::min(r.right, width() - rightRoom));
  r.bottom = std::max(r.top + kSmallestSide, std::min(r.bottom, clientHeight - bottomRoom));
  if (state_.plotMode == kPolar || state_.plotMode == kParametric) {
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
  // The title and the x caption grow with their font (the graph's fontSize).
  const int titleHeight = CaptionHeight(*titleCaption_, 28);
  xAxisCaption_->setGeometry(imageLeft, s.graphBottom + kXCaptionOffset, graphImage_->width(),
                             CaptionHeight(*xAxisCaption_, 25));
  // Under the x caption, however large its font, and clear of the column right of the
  // graph (the readout, Cancel Draw) where a narrow graph brings that column over it.
  functionPanel_->setGeometry(
      functionPanel_->x(),
      std::max(s.graphBottom + kFunctionCaptionOffset,
               xAxisCaption_->geometry().bottom() + 1 + kGap),
      std::min(kFunctionPanelWidth, s.graphRight + kPanelOffset - kGap - functionPanel_->x()),
      functionPanel_->height());
  functionCaption_->resize(functionPanel_->width() - 14, functionCaption_->height());
  // Three lines above the window's bottom, but never over the function caption.
  const int parameterTop = height() - menuBar()->height() - 3 * QFontMetrics(font()).height();
  parameterPanel_->move(
      parameterPanel_->x(),
      std::max(parameterTop, functionPanel_->y() + functionPanel_->height() + kGap));
  resultsPanel_->move(s.graphRight + kPanelOffset, s.graphTop + 5);
  // Near the graph's bottom, but under the integration results where a short graph
  // brings them down to it.
  const int resultsBottom = state_.plotMode == kIntegration
                                ? resultsPanel_->y() + resultsPanel_->height() + 10
                                : s.graphBottom - 30;
  cancelDrawButton_->move(CancelDrawLeft(s), std::max(s.graphBottom - 30, resultsBottom));
  pointerReadout_->setGeometry(s.graphRight + kPanelOffset,
                               cancelDrawButton_->y() + cancelDrawButton_->height() + 10,
                               QFontMetrics(font()).horizontalAdvance(ReadoutSample()), 29);
  speedPanel_->move(s.graphRight + kPanelOffset, s.graphBottom - 150);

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
  const int imageTop = state_.graphTop + 1;
  return surface_->mapToGlobal(QPoint(CancelDrawLeft(state_), imageTop + 40));
}

void GraphWindow::CaptureGraph() {
  AppState& s = state_;
  s.fullRect = {0, 0, graphImage_->width() + 2 * s.labelMargin, height() - s.menuHeight};
  ProcessEvents();
  s.fullBitmap.Assign(
      PictureAtLogicalPixels(*surface_, QRect(0, 0, s.fullRect.Width(), s.fullRect.Height())));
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
