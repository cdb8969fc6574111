/*
 * Builds the main menu window. It is a blue window whose scrolling page holds a cream panel of six
 * numbered choice buttons with their labels and an Open Lesson button, a version panel, and a
 * drawn graph icon. Callers attach actions through OnChoice, OnOpenLesson and OnCloseRequest.
 * PlacePanels sets the panels' horizontal positions after construction, and closeEvent ends the
 * application unless the close callback refuses.
 */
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
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace grafyx {

namespace {

constexpr int kWidth = 845;
constexpr int kHeight = 544;
// The buttons' tops within the choice panel, one per choice; label i sits beside button i at the
// same top.
constexpr int kButtonTops[6] = {20, 64, 104, 146, 189, 235};
constexpr const char* kChoiceTexts[6] = {
    "Draw functions in Rectangular Coordinates",
    "Draw functions in Polar Coordinates",
    "Draw sets of 2 parametric equations",
    "Draw data points from a text file",
    "Integrate functions in Rectangular Coordinates",
    "Quit",
};

// Without autoFillBackground the widget would not paint the palette's Window colour behind its
// children.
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
  // Grid lines every 20 pixels, starting 10 pixels in across and 4 pixels down.
  for (int x = 10; x < width; x += 20) p.drawLine(x, 0, x, height);
  for (int y = 4; y < height; y += 20) p.drawLine(0, y, width, y);
  p.setPen(QPen(QColor(0xFF, 0x00, 0xFF), 1, Qt::DashDotLine));
  p.drawLine(0, height / 2, width, height / 2);
  p.drawLine(width / 2, 0, width / 2, height);
  QPainterPath wave;
  for (int x = 0; x <= width; ++x) {
    // t is 0 at the centre, at 12 pixels per unit, and y is subtracted because screen y grows
    // downward. The 44-pixel amplitude fades as exp(-t²/30): at x = 0 of a 131-pixel picture, t is
    // about -5.5 and the factor is near 0.37.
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
  // Using width-1 and height-1 keeps the one-pixel border inside the pixmap.
  p.drawRect(0, 0, width - 1, height - 1);
  return pixmap;
}

}  // namespace

MainMenuWindow::MainMenuWindow() {
  setObjectName(QStringLiteral("Main1"));
  setWindowTitle(QStringLiteral("Grafyx Main Menu"));
  // No larger than its design size; on a smaller screen its page scrolls where the
  // choices and the panels would not show whole.
  resize(kWidth, kHeight);
  setMaximumSize(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The window is centred on the primary screen's available area; with no screen, its position
    // is left to the system.
    move(screen->availableGeometry().center() - rect().center());
  }
  Paint(this, QColor(0, 0, 0xFF));

  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("Page"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  auto* page = new QWidget(scroller);
  scroller->setWidget(page);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller);

  choicePanel_ = new QFrame(page);
  choicePanel_->setObjectName(QStringLiteral("Panel1"));
  choicePanel_->setFrameShape(QFrame::Panel);
  choicePanel_->setFrameShadow(QFrame::Raised);
  // This x is provisional; PlacePanels moves the panel across later.
  choicePanel_->setGeometry(0, 24, 488, 306);
  Paint(choicePanel_, QColor(0xFF, 0xFB, 0xF0));

  QFont bold = font();
  bold.setBold(true);
  for (int i = 0; i < 6; ++i) {
    // The & makes each number its button's mnemonic, Alt+1 to Alt+6.
    auto* button = new QPushButton(QStringLiteral("&%1").arg(i + 1), choicePanel_);
    button->setObjectName(QStringLiteral("Btn%1").arg(i + 1));
    button->setGeometry(20, kButtonTops[i], 30, 20);
    choiceButtons_[i] = button;
    auto* label = new QLabel(QString::fromUtf8(kChoiceTexts[i]), choicePanel_);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setFont(bold);
    label->setGeometry(64, kButtonTops[i], 410, 20);
  }

  // A lesson prepared earlier opens in its own mode, so it stands beside the choices.
  openLessonButton_ = new QPushButton(QStringLiteral("Open &Lesson..."), choicePanel_);
  openLessonButton_->setObjectName(QStringLiteral("OpenLessonBtn"));
  openLessonButton_->setGeometry(20, 270, 130, 26);

  versionPanel_ = new QFrame(page);
  versionPanel_->setObjectName(QStringLiteral("Panel2"));
  versionPanel_->setFrameShape(QFrame::Panel);
  versionPanel_->setFrameShadow(QFrame::Raised);
  // The version panel also starts at x 0 and overlaps the choice panel until PlacePanels moves it
  // to the right.
  versionPanel_->setGeometry(0, 200, 192, 116);
  versionMemo_ = new QPlainTextEdit(versionPanel_);
  versionMemo_->setObjectName(QStringLiteral("Memo1"));
  versionMemo_->setReadOnly(true);
  versionMemo_->setGeometry(4, 4, 184, 108);
  versionMemo_->setPlainText(
      QStringLiteral("Version No. 1.5\n\nGrafyx\ncalculus graphing for the classroom\n"));
  QPalette memoPalette = versionMemo_->palette();
  memoPalette.setColor(QPalette::Base, QColor(0x80, 0, 0));
  memoPalette.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0));
  versionMemo_->setPalette(memoPalette);

  picture_ = new QLabel(page);
  picture_->setObjectName(QStringLiteral("Image1"));
  picture_->setGeometry(584, 24, 131, 128);
  picture_->setPixmap(GraphIcon(131, 128));
  picture_->setScaledContents(true);
  // As much margin under the choices as above them.
  page->setMinimumSize(kWidth, page->childrenRect().bottom() + 1 + choicePanel_->y());
}

void MainMenuWindow::PlacePanels() {
  // The choices start 65 pixels in, and the version panel follows 20 pixels to their right: 65 +
  // 488 + 20 = 573. Both keep their y.
  choicePanel_->move(65, choicePanel_->y());
  versionPanel_->move(choicePanel_->x() + choicePanel_->width() + 20, versionPanel_->y());
}

void MainMenuWindow::OnChoice(const std::function<void(PlotMode choice)>& command) {
  for (int i = 0; i < 6; ++i) {
    connect(choiceButtons_[i], &QPushButton::clicked, this,
            [command, choice = static_cast<PlotMode>('1' + i)] { command(choice); });
  }
}

void MainMenuWindow::OnOpenLesson(std::function<void()> command) {
  connect(openLessonButton_, &QPushButton::clicked, this,
          [command = std::move(command)] { command(); });
}

void MainMenuWindow::OnCloseRequest(std::function<bool()> command) {
  // Only the latest command is kept.
  closeRequest_ = std::move(command);
}

void MainMenuWindow::closeEvent(QCloseEvent* event) {
  // Closing the main menu ends the program, whatever other window is still open.
  if (closeRequest_ && !closeRequest_()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

}  // namespace grafyx
