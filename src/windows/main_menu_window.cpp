#include "windows/main_menu_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "app/program.h"
#include "app/reset_defaults.h"
#include "platform/interaction.h"

namespace grafyx {

namespace {

constexpr int kButtonTops[6] = {20, 64, 104, 146, 189, 235};
constexpr const char* kChoiceTexts[6] = {
    "Draw functions in Rectangular Coordinates",
    "Draw functions in Polar Coordinates",
    "Draw sets of 2 parametric equations",
    "Draw data points from a text file",
    "Integrate functions in Rectangular Coordinates",
    "Quit",
};

void Paint(QWidget* w, const QColor& background) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, background);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// A small picture of a graph: axes, a grid and a damped wave.
QPixmap GraphIcon(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xC0, 0xD8, 0xF0), 1));
  for (int x = 10; x < width; x += 20) p.drawLine(x, 0, x, height);
  for (int y = 4; y < height; y += 20) p.drawLine(0, y, width, y);
  p.setPen(QPen(QColor(0xFF, 0x00, 0xFF), 1, Qt::DashDotLine));
  p.drawLine(0, height / 2, width, height / 2);
  p.drawLine(width / 2, 0, width / 2, height);
  QPainterPath wave;
  for (int x = 0; x <= width; ++x) {
    const double t = (x - width / 2.0) / 12.0;
    const double y = height / 2.0 - 44.0 * std::sin(t) * std::exp(-t * t / 30.0);
    if (x == 0) {
      wave.moveTo(x, y);
    } else {
      wave.lineTo(x, y);
    }
  }
  p.setPen(QPen(QColor(0, 0, 0xFF), 2));
  p.drawPath(wave);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(0, 0, width - 1, height - 1);
  return pixmap;
}

}  // namespace

TMain1::TMain1(Program& program) : program_(program) {
  setObjectName(QStringLiteral("Main1"));
  setWindowTitle(QStringLiteral("Grafyx Main Menu"));
  setFixedSize(845, 544);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  Paint(this, QColor(0, 0, 0xFF));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setGeometry(0, 24, 488, 306);
  Paint(Panel1, QColor(0xFF, 0xFB, 0xF0));

  QFont bold = font();
  bold.setBold(true);
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(QStringLiteral("&%1").arg(i + 1), Panel1);
    button->setObjectName(QStringLiteral("Btn%1").arg(i + 1));
    button->setGeometry(20, kButtonTops[i], 30, 20);
    Btn[i] = button;
    auto* label = new QLabel(QString::fromUtf8(kChoiceTexts[i]), Panel1);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setFont(bold);
    label->setGeometry(64, kButtonTops[i], 410, 20);
  }
  void (TMain1::*const handlers[6])() = {&TMain1::Btn1Click, &TMain1::Btn2Click,
                                         &TMain1::Btn3Click, &TMain1::Btn4Click,
                                         &TMain1::Btn5Click, &TMain1::Btn6Click};
  for (int i = 0; i < 6; ++i) {
    const auto handler = handlers[i];
    connect(Btn[i], &QPushButton::clicked, this,
            [this, handler] { program_.Guard([this, handler] { (this->*handler)(); }); });
  }

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Raised);
  Panel2->setGeometry(0, 200, 192, 116);
  Memo1 = new QPlainTextEdit(Panel2);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setGeometry(4, 4, 184, 108);
  Memo1->setPlainText(
      QStringLiteral("Version No. 1.5\n\nGrafyx\ncalculus graphing for the classroom\n"));
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, QColor(0x80, 0, 0));
  memoPalette.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0));
  Memo1->setPalette(memoPalette);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(584, 24, 131, 128);
  Image1->setPixmap(GraphIcon(131, 128));
  Image1->setScaledContents(true);
}

void TMain1::PlacePanels() {
  Panel1->move(65, Panel1->y());
  Panel2->move(Panel1->x() + Panel1->width() + 20, Panel2->y());
}

void TMain1::Choose(char mode) {
  program_.state.plotMode = mode;
  Chosen(program_);
}

void TMain1::Btn1Click() {
  Choose(kRectangular);
}
void TMain1::Btn2Click() {
  Choose(kPolar);
}
void TMain1::Btn3Click() {
  Choose(kParametric);
}
void TMain1::Btn4Click() {
  Choose(kDataPoints);
}
void TMain1::Btn5Click() {
  Choose(kIntegration);
}

void TMain1::Btn6Click() {
  program_.state.plotMode = kQuit;
  program_.ui.Beep();
  close();
}

void TMain1::closeEvent(QCloseEvent* event) {
  // Closing the main menu ends the program, whatever other window is still open.
  event->accept();
  QCoreApplication::quit();
}

}  // namespace grafyx
