#include "windows/graph_window.h"

#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

#include "app/program.h"
#include "app/settings_dialogs.h"
#include "graph/pointer_readout.h"
#include "platform/events.h"
#include "platform/painter_canvas.h"
#include "windows/function_values_window.h"
#include "windows/image_view.h"
#include "windows/main_menu_window.h"

namespace grafyx {

namespace {

// The client area of the graph window; its paint event draws the window's own layer.
class GraphSurface final : public QWidget {
 public:
  GraphSurface(QWidget* parent, std::function<void(QPaintDevice&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override { paint_(*this); }

 private:
  std::function<void(QPaintDevice&)> paint_;
};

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

QFont PixelFont(int pixels, bool bold = false, bool italic = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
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

}  // namespace

TScreen1::TScreen1(Program& program) : program_(program) {
  setObjectName(QStringLiteral("Screen1"));
  resize(1000, 544);
  setFont(PixelFont(16));
  CreateControls();
  BuildMenu();
  FormCreate();
}

TScreen1::~TScreen1() = default;

void TScreen1::CreateControls() {
  Surface = new GraphSurface(this, [this](QPaintDevice& device) {
    PainterCanvas canvas(device);
    program_.Guard([&] { Screen1Paint(canvas); });
  });
  Surface->setObjectName(QStringLiteral("Surface"));
  setCentralWidget(Surface);

  Image1 = new ImageView(Surface);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->onMouseMove = [this](int x, int y) { program_.Guard([&] { Image1MouseMove(x, y); }); };
  Image2 = new ImageView(Surface);
  Image2->setObjectName(QStringLiteral("Image2"));

  Draw2Btn = new QPushButton(QStringLiteral("Draw"), Surface);
  Draw2Btn->setObjectName(QStringLiteral("Draw2Btn"));
  Draw2Btn->setGeometry(8, 7, 101, 28);
  Draw2Btn->setFont(PixelFont(20, true, true));
  SetColors(Draw2Btn, kMaroon, kTeal);
  Draw2Btn->setDefault(true);
  // Enter presses Draw, as the default button of the window.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, Draw2Btn, [this] {
      if (Draw2Btn->isVisible() && Draw2Btn->isEnabled()) Draw2Btn->click();
    });
  }

  DrawBtn = new QPushButton(QStringLiteral("Cancel Draw"), Surface);
  DrawBtn->setObjectName(QStringLiteral("DrawBtn"));
  DrawBtn->resize(120, 31);
  DrawBtn->setFont(PixelFont(19));
  SetColors(DrawBtn, kSilver, QColor());
  DrawBtn->hide();
  connect(Draw2Btn, &QPushButton::clicked, this,
          [this] { program_.Guard([this] { Draw2BtnClick(); }); });
  connect(DrawBtn, &QPushButton::clicked, this,
          [this] { program_.Guard([this] { DrawBtnClick(); }); });

  Panel1 = MakePanel(Surface, "Panel1");
  Panel1->setGeometry(48, 0, 674, 30);
  Label1 = MakeLabel(Panel1, "Label1");
  Label1->setGeometry(8, 8, 660, 18);
  Label1->setFont(PixelFont(18));
  SetColors(Label1, QColor(), kBlue);

  Panel2 = MakeLabel(Surface, "Panel2");
  Panel2->setFont(PixelFont(23));
  Panel2->setAlignment(Qt::AlignCenter);
  SetColors(Panel2, QColor(), kBlue);
  Panel2->resize(Panel2->width(), 28);

  Panel9 = MakeLabel(Surface, "Panel9");
  Panel9->setFont(PixelFont(20));
  Panel9->setAlignment(Qt::AlignCenter);
  SetColors(Panel9, QColor(), kBlue);

  Panel3 = MakePanel(Surface, "Panel3");
  Panel3->resize(215, 268);
  SetColors(Panel3, kNavy, QColor());
  const int subTops[4] = {9, 59, 128, 198};
  const int subHeights[4] = {40, 60, 60, 60};
  QFrame** subPanels[4] = {&Panel4, &Panel5, &Panel6, &Panel7};
  for (int i = 0; i < 4; ++i) {
    *subPanels[i] = MakePanel(Panel3, ("Panel" + std::to_string(4 + i)).c_str());
    (*subPanels[i])->setGeometry(12, subTops[i], 190, subHeights[i]);
    SetColors(*subPanels[i], Qt::white, kBlue);
  }
  Label19 = MakeLabel(Panel4, "Label19");
  Label19->setGeometry(8, 10, 174, 20);
  Label18 = MakeLabel(Panel5, "Label18");
  Label18->setGeometry(8, 6, 174, 20);
  Label3 = MakeLabel(Panel5, "Label3");
  Label3->setGeometry(8, 32, 174, 20);
  Label4 = MakeLabel(Panel6, "Label4");
  Label4->setGeometry(8, 6, 174, 20);
  Label5 = MakeLabel(Panel6, "Label5");
  Label5->setGeometry(8, 32, 174, 20);
  Label6 = MakeLabel(Panel7, "Label6");
  Label6->setGeometry(8, 6, 174, 20);
  Label7 = MakeLabel(Panel7, "Label7");
  Label7->setGeometry(8, 32, 174, 20);
  for (QLabel* label : {Label19, Label18, Label3, Label4, Label5, Label6, Label7}) {
    label->setFont(PixelFont(16, true));
  }
  Panel3->hide();

  Panel8 = MakePanel(Surface, "Panel8");
  Panel8->resize(159, 96);
  SetColors(Panel8, kSilver, QColor());
  Label8 = MakeLabel(Panel8, "Label8", QStringLiteral("Draw Speed"));
  Label8->setGeometry(10, 6, 139, 20);
  Label8->setAlignment(Qt::AlignCenter);
  TrackBar1 = new QSlider(Qt::Horizontal, Panel8);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(10, 30, 139, 42);
  TrackBar1->setRange(0, 3);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  connect(TrackBar1, &QSlider::valueChanged, this,
          [this] { program_.Guard([this] { TrackBar1Change(); }); });
  Label9 = MakeLabel(Panel8, "Label9", QStringLiteral("Slow"));
  Label9->setGeometry(8, 72, 60, 18);
  Label10 = MakeLabel(Panel8, "Label10", QStringLiteral("Fast"));
  Label10->setGeometry(110, 72, 45, 18);

  Panel10 = MakePanel(Surface, "Panel10");
  Panel10->setGeometry(32, 0, 712, 41);
  const int paramLefts[6] = {16, 119, 237, 356, 474, 593};
  for (int i = 0; i < 6; ++i) {
    ParamLabel[i] = MakeLabel(Panel10, ("Label" + std::to_string(12 + i)).c_str());
    ParamLabel[i]->setGeometry(paramLefts[i], 10, 100, 20);
    SetColors(ParamLabel[i], QColor(), kBlue);
  }
  Panel10->hide();

  StatusBar1 = MakeLabel(Surface, "StatusBar1");
  StatusBar1->setFrameShape(QFrame::Panel);
  StatusBar1->setFrameShadow(QFrame::Sunken);
  StatusBar1->resize(50, 29);

  Label2 = MakeLabel(Surface, "Label2");
  Label2->setGeometry(583, 10, 300, 13);
  Label2->setFont(PixelFont(10));
  SetColors(Label2, QColor(), kBlue);
}

void TScreen1::FormCreate() {
  // The snapshot bitmaps live in AppState for the whole run; here they get their
  // first size with the first layout.
  LayoutGraph();
}

void TScreen1::FormShow() {
  AppState& s = program_.state;
  s.graphDrawn = false;
  LayoutGraph();
  setWindowTitle(QString::fromUtf8(ModeCaption(s.plotMode)));
  ClearResultCaptions(program_);
  if (s.plotMode == kRectangular) {
    Panel2->resize(Image1->width(), Panel2->height());
  } else if (s.plotMode == kPolar || s.plotMode == kParametric) {
    Panel2->resize(s.graphRight - s.graphLeft - 73, Panel2->height());
  } else {
    Panel2->resize(393, Panel2->height());
  }
  ApplyModeTable();
  if (s.plotMode == kDataPoints) {
    s.dataSymbol = 1;
    s.dataConnect = false;
  }
  if (s.plotMode == kIntegration) {
    Label19->setText(QStringLiteral("Integral Results"));
    Label18->setText(QStringLiteral("Integral Approx="));
    Label4->setText(QStringLiteral("Area Approx="));
    Label6->setText(QStringLiteral("Subintervals Used"));
  }
  ClearScreen();
  DrawFrame();
  ProcessEvents();
  TrackBar1->setValue(1);
}

void TScreen1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) program_.Guard([this] { FormShow(); });
}

void TScreen1::Exit1Click() {
  AppState& s = program_.state;
  s.graphDrawn = false;
  s.valuesListed = false;
  program_.FuncList->hide();
  program_.FuncList->ClearRows();
  program_.FuncList->FlushRows();
  s.statsShown = false;
  s.regressShown = false;
  hide();
  program_.Main1->show();
  program_.Main1->raise();
  program_.Main1->activateWindow();
}

void TScreen1::ClearScreen1Click() {
  program_.state.graphDrawn = false;
  ClearScreen();
}

void TScreen1::DrawAxes1Click() {
  DrawImageTicks();
  DrawAxes();
  CaptureGraph();
  ProcessEvents();
}

void TScreen1::Plotsequence1Click() {
  Plotsequence1->setChecked(!Plotsequence1->isChecked());
}
void TScreen1::Joinpoints1Click() {
  Joinpoints1->setChecked(!Joinpoints1->isChecked());
}

void TScreen1::N0Symbol1Click() {
  N0Symbol1->setChecked(true);
  Symbol1->setChecked(false);
}

void TScreen1::Symbol1Click() {
  Symbol1->setChecked(true);
  N0Symbol1->setChecked(false);
}

void TScreen1::Image1MouseMove(int X, int Y) {
  const AppState& s = program_.state;
  if (s.drawing) return;
  GraphImage().MoveTo(X, Y);
  StatusBar1->setText(QString::fromStdString(PointerReadout(s, X, Y)));
  ProcessEvents();
}

Canvas& TScreen1::WindowCanvas() {
  return windowCanvas_;
}
ImageCanvas& TScreen1::GraphImage() {
  return Image1->Canvas();
}

}  // namespace grafyx
