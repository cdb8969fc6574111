/*
 * Builds and wires the graph window. CreateControls makes the surface, buttons, panels and
 * captions, mostly at fixed pixel geometry. OnCommand ties each GraphCommand to a control signal,
 * the relayout timer or a menu item, and always wraps the handler in Guard. A show the program
 * requests (not a spontaneous one) runs ShowForMode. ShowForMode lays the window out for the plot
 * mode, sets captions, runs the mode-shown handlers and draws the empty frame. The caption setters
 * route text into labels, and fitted captions shrink through ShowFittedText.
 */
#include "windows/graph_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "graph/pointer_readout.h"
#include "numeric/integral_panel.h"
#include "platform/color.h"
#include "platform/command_guard.h"
#include "platform/events.h"
#include "platform/painter_canvas.h"
#include "windows/fitted_label.h"
#include "windows/image_view.h"

namespace grafyx {

namespace {

// The client area of the graph window; its paint event draws the window's own layer.
class GraphSurface final : public QWidget {
 public:
  // The surface passes itself as the paint device, so its drawing is entirely the callback given
  // by the window.
  GraphSurface(QWidget* parent, std::function<void(QPaintDevice&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  // Every paint event runs the whole callback; the event's region is not used.
  void paintEvent(QPaintEvent*) override { paint_(*this); }

 private:
  std::function<void(QPaintDevice&)> paint_;
};

// An invalid colour leaves that role alone. Only a valid background turns on autoFillBackground,
// so a label given just a text colour stays transparent over the surface.
void SetColors(QWidget* w, const QColor& background, const QColor& text) {
  QPalette pal = w->palette();
  if (background.isValid()) {
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Button, background);
    w->setAutoFillBackground(true);
  }
  if (text.isValid()) {
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
  }
  w->setPalette(pal);
}

// Sizes are in pixels, matching the fixed pixel geometries the controls are given. Qt substitutes
// another family when DejaVu Sans is missing.
QFont PixelFont(int pixels, bool bold = false, bool italic = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// The height a line of text needs in the widget's font, descenders included.
int LineHeight(const QWidget& widget) {
  // Two pixels more than the font's height; for example, a font 21 pixels high gives 23.
  return QFontMetrics(widget.font()).height() + 2;
}

QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow = QFrame::Raised) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromUtf8(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(shadow);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  return label;
}

const QColor kBlue(0, 0, 0xFF);
const QColor kNavy(0, 0, 0x80);
const QColor kMaroon(0x80, 0, 0);
const QColor kTeal(0, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// Milliseconds without a new size before the graph is laid out for it.
constexpr int kRelayoutWait = 150;

}  // namespace

GraphWindow::GraphWindow(const GraphWindowParts& state, Interaction& ui) : state_(state), ui_(ui) {
  setObjectName(QStringLiteral("Screen1"));
  // Constructor order matters: controls and menu must exist before LayoutGraph places them and
  // before any OnCommand connects to them.
  resize(1000, 544);
  setFont(PixelFont(16));
  CreateControls();
  BuildMenu();
  // The menu bar in the menus' own font, as a desktop menu bar is: in the window's large
  // font its titles overflow a narrow window.
  menuBar()->setFont(QApplication::font(menuBar()));
  // The timer exists before any OnCommand(Resized) connects to its timeout. Being single-shot, it
  // fires once per start.
  relayoutTimer_ = new QTimer(this);
  relayoutTimer_->setSingleShot(true);
  relayoutTimer_->setInterval(kRelayoutWait);
  // The snapshot bitmaps live in the program's state for the whole run; here they get their
  // first size with the first layout, and the window its smallest size.
  LayoutGraph();
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::Guard(const std::function<void()>& command) {
  // Every command, paint and pointer callback of this window passes through RunGuarded with ui_.
  RunGuarded(ui_, command);
}

void GraphWindow::CreateControls() {
  // Each paint wraps the device in a PainterCanvas that lives only for that paint. It runs
  // PaintSurface under Guard, like any command.
  surface_ = new GraphSurface(this, [this](QPaintDevice& device) {
    PainterCanvas canvas(device);
    Guard([&] { PaintSurface(canvas); });
  });
  surface_->setObjectName(QStringLiteral("Surface"));
  setCentralWidget(surface_);

  graphImage_ = new ImageView(surface_);
  graphImage_->setObjectName(QStringLiteral("Image1"));
  // Pointer moves over the graph image feed the readout, guarded like a command.
  graphImage_->onMouseMove = [this](int x, int y) { Guard([&] { ShowPointerPosition(x, y); }); };
  captionStrip_ = new ImageView(surface_);
  captionStrip_->setObjectName(QStringLiteral("Image2"));

  drawButton_ = new QPushButton(QStringLiteral("Draw"), surface_);
  drawButton_->setObjectName(QStringLiteral("Draw2Btn"));
  drawButton_->setFont(PixelFont(20, true, true));
  // The height follows the bold italic 20-pixel font but is never below 28.
  drawButton_->setGeometry(8, 7, 101, std::max(28, LineHeight(*drawButton_) + 6));
  SetColors(drawButton_, kMaroon, kTeal);
  drawButton_->setDefault(true);
  // Enter presses Draw, as the default button of the window; in a window kept above this
  // one (the series, the listing, the sliders), Enter belongs to that window.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    // WidgetWithChildrenShortcut limits the shortcut to focus inside this window or its children,
    // so separate top-level windows never trigger it.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, drawButton_, [this] {
      // A hidden or disabled Draw is not clicked, so Enter starts nothing the window does not
      // offer.
      if (drawButton_->isVisible() && drawButton_->isEnabled()) drawButton_->click();
    });
  }

  cancelDrawButton_ = new QPushButton(QStringLiteral("Cancel Draw"), surface_);
  cancelDrawButton_->setObjectName(QStringLiteral("DrawBtn"));
  cancelDrawButton_->setFont(PixelFont(19));
  // Only the size is set here. The button stays hidden until ShowDrawing(true).
  cancelDrawButton_->resize(120, std::max(31, LineHeight(*cancelDrawButton_) + 6));
  SetColors(cancelDrawButton_, kSilver, QColor());
  cancelDrawButton_->hide();
  // Escape stops a long drawing, as Cancel Draw does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, cancelDrawButton_, [this] {
    // Escape does nothing unless a drawing has made Cancel Draw visible.
    if (cancelDrawButton_->isVisible()) cancelDrawButton_->click();
  });

  functionPanel_ = MakePanel(surface_, "Panel1");
  functionCaption_ = MakeLabel(functionPanel_, "Label1");
  functionCaption_->setFont(PixelFont(18));
  // Heights follow the font, so descenders ("sqrt") are never cut off.
  const int captionHeight = LineHeight(*functionCaption_);
  functionCaption_->setGeometry(8, 4, 660, captionHeight);
  // The panel is 8 pixels taller than its caption, matching the 4-pixel top offset below it. For
  // example, a 23-pixel caption gives a 31-pixel panel.
  functionPanel_->setGeometry(48, 0, 674, captionHeight + 8);
  SetColors(functionCaption_, QColor(), kBlue);

  titleCaption_ = MakeLabel(surface_, "Panel2");
  titleCaption_->setFont(PixelFont(23));
  titleCaption_->setAlignment(Qt::AlignCenter);
  SetColors(titleCaption_, QColor(), kBlue);
  // The title's height is fixed at 28; ShowForMode sets its width for each mode.
  titleCaption_->resize(titleCaption_->width(), 28);

  xAxisCaption_ = MakeLabel(surface_, "Panel9");
  xAxisCaption_->setFont(PixelFont(20));
  xAxisCaption_->setAlignment(Qt::AlignCenter);
  SetColors(xAxisCaption_, QColor(), kBlue);

  resultsPanel_ = MakePanel(surface_, "Panel3");
  resultsPanel_->resize(215, 268);
  SetColors(resultsPanel_, kNavy, QColor());
  // Inside the 268-pixel results panel, the sub-panels span 9 to 49, 59 to 119, 128 to 188 and 198
  // to 258.
  const int subTops[4] = {9, 59, 128, 198};
  const int subHeights[4] = {40, 60, 60, 60};
  std::array<QFrame*, 4> resultPanels{};
  for (int i = 0; i < 4; ++i) {
    resultPanels[i] = MakePanel(resultsPanel_, ("Panel" + std::to_string(4 + i)).c_str());
    resultPanels[i]->setGeometry(12, subTops[i], 190, subHeights[i]);
    SetColors(resultPanels[i], Qt::white, kBlue);
  }
  // Each sub-panel: a heading, and below it the value (the first has a heading only).
  const char* headingNames[4] = {"Label19", "Label18", "Label4", "Label6"};
  const char* valueNames[3] = {"Label3", "Label5", "Label7"};
  // The first sub-panel has a heading only, set lower at top 10. From then on, resultValues_[i -
  // 1] sits under resultHeadings_[i].
  resultHeadings_[0] = MakeLabel(resultPanels[0], headingNames[0]);
  resultHeadings_[0]->setGeometry(8, 10, 174, 20);
  for (int i = 1; i < 4; ++i) {
    resultHeadings_[i] = MakeLabel(resultPanels[i], headingNames[i]);
    resultHeadings_[i]->setGeometry(8, 6, 174, 20);
    resultValues_[i - 1] = MakeLabel(resultPanels[i], valueNames[i - 1]);
    resultValues_[i - 1]->setGeometry(8, 32, 174, 20);
  }
  // Every entry of both arrays was created above, so none is null here.
  for (QLabel* label : resultHeadings_) label->setFont(PixelFont(16, true));
  for (QLabel* label : resultValues_) label->setFont(PixelFont(16, true));
  resultsPanel_->hide();

  speedPanel_ = MakePanel(surface_, "Panel8");
  speedPanel_->resize(159, 96);
  SetColors(speedPanel_, kSilver, QColor());
  QLabel* speedHeading = MakeLabel(speedPanel_, "Label8", QStringLiteral("Draw Speed"));
  speedHeading->setGeometry(10, 6, 139, 20);
  speedHeading->setAlignment(Qt::AlignCenter);
  speedSlider_ = new QSlider(Qt::Horizontal, speedPanel_);
  speedSlider_->setObjectName(QStringLiteral("TrackBar1"));
  speedSlider_->setGeometry(10, 30, 139, 42);
  // Four positions, 0 to 3. A page step of 1 makes each click in the groove move one position.
  speedSlider_->setRange(0, 3);
  speedSlider_->setPageStep(1);
  speedSlider_->setTickPosition(QSlider::TicksBelow);
  speedSlider_->setTickInterval(1);
  MakeLabel(speedPanel_, "Label9", QStringLiteral("Slow"))->setGeometry(8, 72, 60, 18);
  MakeLabel(speedPanel_, "Label10", QStringLiteral("Fast"))->setGeometry(110, 72, 45, 18);

  parameterPanel_ = MakePanel(surface_, "Panel10");
  parameterPanel_->setGeometry(32, 0, 712, 41);
  // Each caption reaches to the next one (the last to the panel's edge), so that a long
  // value such as a=-1.000E+300 has all the room there is.
  const int paramLefts[7] = {16, 119, 237, 356, 474, 593, 712 - 2};
  // Each width is the gap to the next left edge minus 2. For example, caption 0 starts at 16 and
  // is 101 wide, and caption 5 starts at 593 and is 115 wide, stopping short of 710.
  for (int i = 0; i < 6; ++i) {
    parameterCaptions_[i] = MakeLabel(parameterPanel_, ("Label" + std::to_string(12 + i)).c_str());
    parameterCaptions_[i]->setGeometry(paramLefts[i], 10, paramLefts[i + 1] - paramLefts[i] - 2,
                                       20);
    SetColors(parameterCaptions_[i], QColor(), kBlue);
  }
  // Hidden until ShowParameterPanel.
  parameterPanel_->hide();

  pointerReadout_ = MakeLabel(surface_, "StatusBar1");
  pointerReadout_->setFrameShape(QFrame::Panel);
  pointerReadout_->setFrameShadow(QFrame::Sunken);
  pointerReadout_->resize(50, 29);

  dataFileCaption_ = MakeLabel(surface_, "Label2");
  dataFileCaption_->setGeometry(583, 10, 300, 13);
  dataFileCaption_->setFont(PixelFont(10));
  SetColors(dataFileCaption_, QColor(), kBlue);
}

void GraphWindow::OnCommand(GraphCommand command, std::function<void()> handler) {
  // The handler is wrapped in Guard once, whatever control it ends up tied to.
  auto guarded = [this, handler = std::move(handler)] { Guard(handler); };
  switch (command) {
    case GraphCommand::Draw: connect(drawButton_, &QPushButton::clicked, this, guarded); return;
    case GraphCommand::CancelDraw:
      connect(cancelDrawButton_, &QPushButton::clicked, this, guarded);
      return;
    case GraphCommand::DrawSpeed:
      connect(speedSlider_, &QSlider::valueChanged, this, guarded);
      return;
    case GraphCommand::Resized:
      // The timeout runs the handler only while the window is visible and its size differs from
      // laidOutSize_. A resize that ends at the laid-out size, or happens while hidden, lays
      // nothing out.
      connect(relayoutTimer_, &QTimer::timeout, this, [this, guarded] {
        if (isVisible() && size() != laidOutSize_) guarded();
      });
      return;
    default: break;
  }
  // Any other command is a menu item, found through Item.
  QAction* item = Item(command);
  // A checkable item toggles itself before the handler; the handlers set the check
  // marks themselves, so the item's own toggle is undone first.
  connect(item, &QAction::triggered, this, [item, guarded] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    guarded();
  });
}

void GraphWindow::ShowForMode() {
  const GraphWindowParts& s = state_;
  // graphDrawn is reset before the layout, so the mode starts with no graph.
  s.results.graphDrawn = false;
  LayoutGraph();
  setWindowTitle(QString::fromUtf8(ModeCaption(s.texts.plotMode)));
  ClearResultCaptions();
  // The title spans the graph image in rectangular mode and the graph's geometry width less 73 in
  // polar and parametric modes. Every other mode gets a fixed 393.
  if (s.texts.plotMode == PlotMode::kRectangular) {
    titleCaption_->resize(graphImage_->width(), titleCaption_->height());
  } else if (s.texts.plotMode == PlotMode::kPolar || s.texts.plotMode == PlotMode::kParametric) {
    titleCaption_->resize(s.geometry.graphRight - s.geometry.graphLeft - 73,
                          titleCaption_->height());
  } else {
    titleCaption_->resize(393, titleCaption_->height());
  }
  ApplyModeTable();
  // Data mode always starts with symbol 1 and unjoined points. These are set before the mode-shown
  // handlers run, so the handlers see them.
  if (s.texts.plotMode == PlotMode::kDataPoints) {
    s.data.dataSymbol = 1;
    s.data.dataConnect = false;
  }
  // Handlers run in the order they were added, after the mode table and before the screen is
  // cleared.
  for (const auto& handler : modeShownHandlers_) handler();
  // These headings are set after the handlers, so they overwrite whatever a handler put there.
  if (s.texts.plotMode == PlotMode::kIntegration) {
    resultHeadings_[0]->setText(QStringLiteral("Integral Results"));
    resultHeadings_[1]->setText(QStringLiteral("Integral Approx="));
    resultHeadings_[2]->setText(QStringLiteral("Area Approx="));
    resultHeadings_[3]->setText(QStringLiteral("Subintervals Used"));
  }
  ClearScreen();
  DrawFrame();
  ProcessEvents();
  // setValue emits valueChanged only when the slider was elsewhere, and only then runs the
  // DrawSpeed handler.
  speedSlider_->setValue(1);
}

void GraphWindow::OnModeShown(std::function<void()> handler) {
  modeShownHandlers_.push_back(std::move(handler));
}

void GraphWindow::OnClearScreen(std::function<void()> handler) {
  clearScreenHandlers_.push_back(std::move(handler));
}

void GraphWindow::SetDataFileCaption(const std::string& text) {
  dataFileCaption_->setText(QString::fromStdString(text));
}

void GraphWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous shows, such as the window system restoring the window, skip the relayout; only
  // shows the program asks for run ShowForMode.
  if (!event->spontaneous()) Guard([this] { ShowForMode(); });
}

void GraphWindow::ResetControls() {
  // These items are hidden again on every reset.
  for (QAction* item : unusedItems_) item->setVisible(false);
  windowCanvas_.font.size = state_.looks.fontSize;
  parameterPanel_->hide();
  titleCaption_->clear();
  xAxisCaption_->clear();
  speedSlider_->setValue(1);
}

void GraphWindow::ShowPointerPosition(int x, int y) {
  // No readout while a drawing runs.
  if (state_.flow.drawing) return;
  GraphImage().MoveTo(x, y);
  ShowStatus(PointerReadout(state_.View(), state_.texts.plotMode, x, y));
  ProcessEvents();
}

void GraphWindow::SetFunctionCaption(const std::string& text) {
  functionCaption_->setText(QString::fromStdString(text));
}

// The size is in points at 96 dots per inch, like every canvas font of the program.
void GraphWindow::ShowCaption(QLabel& label, const std::string& text) {
  QFont font = label.font();
  // Points become pixels at 96/72, with a minimum of 1. For example, 12 points give 16 pixels, and
  // 10 points give 13.33, rounded to 13.
  font.setPixelSize(
      std::max(1, static_cast<int>(std::lround(state_.looks.fontSize * 96.0 / 72.0))));
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, ToQColor(state_.looks.fontColor));
  label.setPalette(palette);
  label.setText(QString::fromStdString(text));
  // Panels are placed again after every caption change, since the new font and text can change the
  // label's size.
  PlacePanels();
}

void GraphWindow::ShowTitle(const std::string& text) {
  ShowCaption(*titleCaption_, text);
}

void GraphWindow::ShowXAxisCaption(const std::string& text) {
  ShowCaption(*xAxisCaption_, text);
}

// A caption too long for its place is shown whole in smaller figures.
void GraphWindow::SetParameterCaption(int index, const std::string& text) {
  // Fitting starts from the window font's pixel size, 16 as the constructor sets it. at throws
  // std::out_of_range for an index outside 0 to 5.
  ShowFittedText(*parameterCaptions_.at(index), QString::fromStdString(text), font().pixelSize());
}

void GraphWindow::ShowParameterPanel() {
  parameterPanel_->show();
}

void GraphWindow::ClearResultCaptions() {
  functionCaption_->clear();
  for (QLabel* label : resultValues_) label->clear();
  // Headings 0 and 1 keep their text; only the lower two are blanked with the values.
  resultHeadings_[2]->clear();
  resultHeadings_[3]->clear();
  titleCaption_->clear();
}

void GraphWindow::ShowIntegralResults(const IntegralPanel& panel) {
  resultHeadings_[0]->setText(QString::fromStdString(panel.heading));
  // A large sum is shown whole, in smaller figures where it needs them.
  ShowFittedText(*resultValues_[0], QString::fromStdString(panel.integral), 16);
  ShowFittedText(*resultValues_[1], QString::fromStdString(panel.area), 16);
  resultHeadings_[3]->setText(QString::fromStdString(panel.caption));
  resultValues_[2]->setText(QString::fromStdString(panel.count));
}

void GraphWindow::ShowDrawing(bool running) {
  cancelDrawButton_->setVisible(running);
}

void GraphWindow::ShowGraphControls(bool shown) {
  drawButton_->setVisible(shown);
  speedPanel_->setVisible(shown);
  pointerReadout_->setVisible(shown);
  cancelDrawButton_->hide();
}

int GraphWindow::DrawSpeedPosition() const {
  return speedSlider_->value();
}

void GraphWindow::SetDrawSpeedPosition(int position) {
  // As with the user's move, the draw-speed command runs only when the position actually changes.
  speedSlider_->setValue(position);
}

Canvas& GraphWindow::WindowCanvas() {
  return windowCanvas_;
}

RecordedImageCanvas& GraphWindow::GraphImage() {
  return graphImage_->Canvas();
}

Point GraphWindow::GraphImageOrigin() const {
  // The position is relative to the image's parent, surface_.
  return {graphImage_->x(), graphImage_->y()};
}

}  // namespace grafyx
