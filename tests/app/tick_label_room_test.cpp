// The tick labels beside the graph: whole in the margin left of the rectangle, clear of
// the caption strip, the Draw button and every control, in the font in force, on small
// screens and in a window made as small as it goes. The suite runs on the platform's
// screen and, through a second test entry, on a 1280 x 720 screen at scale 1.5.

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "graph/axes.h"
#include "graph/viewport.h"
#include "platform/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "support/gui_fixture.h"

namespace grafyx {
namespace {

std::string Where(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Records what the window draws and measures its texts as the screen does.
class MeasuringCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  int TextWidth(std::string_view text) override {
    return QFontMetrics(PainterCanvas::QtFont(font))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  int TextHeight(std::string_view) override {
    return QFontMetrics(PainterCanvas::QtFont(font)).height();
  }
};

struct DrawnLabel {
  std::string text;
  QRect box;
  bool yLabel;
};

class TickLabelRoomTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    program().SetScreenSize([] { return QGuiApplication::primaryScreen()->size(); });
  }

  void SetAxes(double lo, double hi) {
    state().xMin = state().yMin = lo;
    state().xMax = state().yMax = hi;
    // As Change Axes does.
    screen().ClearScreen();
    screen().DrawTickLabels();
  }

  // The tick labels as the window paints them, each with the rectangle its text covers.
  std::vector<DrawnLabel> Labels() {
    MeasuringCanvas canvas(screen().width(), screen().height());
    screen().DrawSurfaceAndCaptions(canvas);
    std::vector<std::string> xTexts;
    std::vector<std::string> yTexts;
    const AppState& s = state();
    for (int i = 0; i <= 10; i += 2) {
      const long double dx = (static_cast<long double>(s.xMax) - s.xMin) / 10;
      const long double dy = (static_cast<long double>(s.yMax) - s.yMin) / 10;
      xTexts.push_back(FormatXTick(static_cast<double>(s.xMin + i * dx), s.xMin, s.xMax));
      yTexts.push_back(FormatYTick(static_cast<double>(s.yMin + i * dy), s.yMin, s.yMax));
    }
    std::vector<DrawnLabel> labels;
    std::size_t nextX = 0;
    std::size_t nextY = 0;
    for (const auto& op : canvas.ops) {
      if (op.kind != RecordingCanvas::Kind::Text) continue;
      const bool isX = nextX < xTexts.size() && op.text == xTexts[nextX];
      const bool isY =
          !isX && nextX == xTexts.size() && nextY < yTexts.size() && op.text == yTexts[nextY];
      if (!isX && !isY) continue;
      canvas.font = op.font;
      const QRect box(op.points[0].x, op.points[0].y, canvas.TextWidth(op.text),
                      canvas.TextHeight(op.text));
      labels.push_back({op.text, box, isY});
      (isX ? nextX : nextY) += 1;
    }
    EXPECT_EQ(labels.size(), 12u) << "six labels along the bottom and six up the left edge";
    return labels;
  }

  QRect Place(const char* name) {
    const QWidget& control = Child<QWidget>(name);
    const QWidget& surface = Child<QWidget>("Surface");
    return {control.mapTo(&surface, QPoint(0, 0)), control.size()};
  }

  // Every label whole on the window, clear of the caption strip, of every control shown
  // and of the other labels.
  void ExpectLabelsWholeAndApart() {
    const QRect surface = Child<QWidget>("Surface").rect();
    const QRect strip = Place("Image2");
    const std::vector<DrawnLabel> labels = Labels();
    const char* controls[] = {"Draw2Btn", "DrawBtn", "StatusBar1", "Panel8", "Panel3",
                              "Panel9",   "Panel1",  "Panel10",    "Panel2"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const DrawnLabel& label = labels[i];
      SCOPED_TRACE("\"" + label.text + "\" at " + Where(label.box));
      EXPECT_TRUE(surface.contains(label.box));
      if (label.yLabel) {
        // The sign is the label's first pixels: nothing may stand over them.
        EXPECT_GE(label.box.left(), strip.left() + strip.width()) << "the caption strip";
        EXPECT_LE(label.box.right(), state().graphLeft) << "left of the rectangle";
      }
      for (const char* name : controls) {
        const QWidget& control = Child<QWidget>(name);
        if (!control.isVisibleTo(&Child<QWidget>("Surface"))) continue;
        EXPECT_FALSE(label.box.intersects(Place(name))) << name << " at " << Where(Place(name));
      }
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        if (labels[j].yLabel != label.yLabel) continue;  // the corner's two cells may touch
        EXPECT_FALSE(label.box.intersects(labels[j].box)) << "\"" << labels[j].text << "\"";
      }
    }
  }

  void ShowEveryControl() {
    screen().ShowTitle("A title for the graph");
    screen().ShowXAxisCaption("time in seconds");
    screen().SetFunctionCaption("Y= a*sin(x)");
    screen().SetParameterCaption(0, "a=   2.000");
    screen().ShowParameterPanel();
    screen().ShowDrawing(true);
  }
};

struct AxesRow {
  double lo, hi;
};
const AxesRow kAxes[] = {{-5, 5}, {-1e308, 1e308}, {-123456, 123456}, {0, 1e7}, {-0.05, 0}};

// A 1280 x 720 projector at scale 1.5 is a screen of 853 x 480; a small laptop's screen
// is 1366 x 768.
TEST_F(TickLabelRoomTest, LabelsStandWholeInTheirMarginOnSmallScreens) {
  const QSize screens[] = {QGuiApplication::primaryScreen()->size(), QSize(853, 480),
                           QSize(1366, 768)};
  for (const QSize& size : screens) {
    // A window is kept whole on the screen it is on: a larger size is no size it can have.
    const QSize own = QGuiApplication::primaryScreen()->size();
    if (size.width() > own.width() || size.height() > own.height()) continue;
    program().SetScreenSize([size] { return size; });
    // Rectangular, polar (a square graph) and integration (the results beside it).
    for (const char mode : {'1', '2', '5'}) {
      ClickChoice(mode);
      ShowEveryControl();
      for (const AxesRow& axes : kAxes) {
        SCOPED_TRACE("mode " + std::string(1, mode) + ", screen " + Where(QRect(QPoint(), size)) +
                     ", axes " + std::to_string(axes.lo) + ".." + std::to_string(axes.hi));
        SetAxes(axes.lo, axes.hi);
        ExpectLabelsWholeAndApart();
      }
      Item("Exit1").trigger();
    }
  }
}

// However small the user makes the window, it keeps a size at which nothing overlaps; and
// that size fits the smallest screen the program is used on.
TEST_F(TickLabelRoomTest, TheWindowMadeAsSmallAsItGoesKeepsEverythingApart) {
  program().SetScreenSize([] { return QSize(1366, 768); });
  ClickChoice('1');
  ShowEveryControl();
  const WindowSize projector = GraphWindowSize(853, 480);
  EXPECT_LE(screen().minimumWidth(), projector.width);
  EXPECT_LE(screen().minimumHeight(), projector.height);
  screen().resize(1, 1);
  EXPECT_EQ(screen().size(), screen().minimumSize());
  // The graph is laid out for the new size once the resizing stops.
  ASSERT_TRUE(QTest::qWaitFor(
      [this] {
        const QRect surface = Child<QWidget>("Surface").rect();
        return surface.contains(Place("Panel10")) && surface.contains(Place("StatusBar1"));
      },
      3000));
  for (const AxesRow& axes : kAxes) {
    SCOPED_TRACE(std::to_string(axes.lo) + ".." + std::to_string(axes.hi));
    SetAxes(axes.lo, axes.hi);
    ExpectLabelsWholeAndApart();
  }
  // A lesson's largest font asks for more room than the screen has: the window still fits.
  state().fontSize = 72;
  SetAxes(-5, 5);
  const WindowSize opened = GraphWindowSize(1366, 768);
  EXPECT_LE(screen().minimumWidth(), opened.width);
  EXPECT_LE(screen().minimumHeight(), opened.height);
}

// On a right-to-left desktop (-reverse) the labels are numbers still: "-5.0" keeps its
// sign in front, and the window shows each label as it does left to right.
TEST_F(TickLabelRoomTest, LabelsReadLeftToRightOnARightToLeftDesktop) {
  ClickChoice('1');
  const std::vector<DrawnLabel> labels = Labels();
  QWidget& surface = Child<QWidget>("Surface");
  const QImage leftToRight = surface.grab().toImage();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::processEvents();
  const QImage rightToLeft = surface.grab().toImage();
  QApplication::setLayoutDirection(Qt::LeftToRight);
  QApplication::processEvents();
  ASSERT_EQ(leftToRight.size(), rightToLeft.size());
  const qreal ratio = leftToRight.devicePixelRatio();
  for (const DrawnLabel& label : labels) {
    SCOPED_TRACE(label.text);
    const QRect device(QPoint(qRound(label.box.left() * ratio), qRound(label.box.top() * ratio)),
                       QPoint(qRound((label.box.right() + 1) * ratio) - 1,
                              qRound((label.box.bottom() + 1) * ratio) - 1));
    EXPECT_TRUE(leftToRight.copy(device) == rightToLeft.copy(device))
        << "drawn otherwise right to left at " << Where(label.box);
  }
}

}  // namespace
}  // namespace grafyx
