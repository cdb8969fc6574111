// Every window whole on the screen, the graph window's controls apart from each other,
// companion windows above the graph window, and a graph laid out again for a new size.
// The suite runs on the offscreen platform's 1920 x 1080 screen, and again with
// QT_SCALE_FACTOR=2, where that screen is 960 x 540.

#include "windows/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "graph/viewport.h"
#include "support/gui_fixture.h"
#include "windows/area_choices_window.h"
#include "windows/data_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/function_values_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/plot_options_window.h"
#include "windows/series_window.h"

namespace grafyx {
namespace {

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Where a control is on the screen; nothing for one that is hidden.
QRect PlaceOnScreen(const QWidget& control) {
  if (!control.isVisible()) return {};
  return QRect(control.mapToGlobal(QPoint(0, 0)), control.size());
}

TEST(FrameInside, MovesAFrameInsideTheAreaAndShrinksOneThatIsLarger) {
  struct Row {
    const char* what;
    QRect frame;
    QRect expected;
  };
  const QRect area(0, 0, 960, 540);
  const Row rows[] = {
      {"inside: left alone", QRect(10, 10, 300, 200), QRect(10, 10, 300, 200)},
      {"past the right and bottom edges", QRect(800, 400, 300, 200), QRect(660, 340, 300, 200)},
      {"above the top edge", QRect(120, -6, 300, 200), QRect(120, 0, 300, 200)},
      {"taller than the area", QRect(57, -2, 847, 1090), QRect(57, 0, 847, 540)},
      {"wider and taller", QRect(-20, 30, 1700, 1300), QRect(0, 0, 960, 540)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FrameInside(row.frame, area), row.expected) << row.what;
  }
  EXPECT_EQ(FrameInside(QRect(1900, 10, 100, 50), QRect(1920, 24, 1280, 1000)),
            QRect(1920, 24, 100, 50))
      << "an area that does not start at the origin";
}

// The program on the platform's own screen, as it runs for a student.
class ScreenFit : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    program().SetScreenSize([] { return QGuiApplication::primaryScreen()->size(); });
  }
  void TearDown() override {
    ui.log.clear();  // the data mode's message is shown on the way
    GuiTest::TearDown();
  }
  void Choose(char mode) { ClickChoice(mode); }
  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // Every framed window shown lies whole on the screen.
  void ExpectEveryWindowWhole() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->windowType() == Qt::Popup) continue;
      EXPECT_TRUE(Area().contains(window->frameGeometry()))
          << window->objectName().toStdString() << " at " << Describe(window->frameGeometry())
          << " on " << Describe(Area());
    }
  }

  // The controls around the graph, where they are shown, inside the client area and
  // apart from each other.
  void ExpectControlsApartAndInside() {
    const QWidget& surface = Child<QWidget>("Surface");
    const char* names[] = {"Draw2Btn", "Image1", "Image2", "Panel1", "Panel2",  "Panel9",
                           "Panel10",  "Panel3", "Panel8", "Label2", "DrawBtn", "StatusBar1"};
    std::vector<std::pair<std::string, QRect>> shown;
    for (const char* name : names) {
      const QWidget& control = Child<QWidget>(name);
      if (!control.isVisibleTo(&surface)) continue;
      const auto* label = qobject_cast<const QLabel*>(&control);
      if (label != nullptr && label->text().isEmpty()) continue;
      const QRect place(control.mapTo(&surface, QPoint(0, 0)), control.size());
      EXPECT_TRUE(surface.rect().contains(place))
          << name << " at " << Describe(place) << " in " << Describe(surface.rect());
      for (const auto& [other, otherPlace] : shown) {
        EXPECT_FALSE(place.intersects(otherPlace)) << name << " at " << Describe(place) << " meets "
                                                   << other << " at " << Describe(otherPlace);
      }
      shown.emplace_back(name, place);
    }
    const QWidget& readout = Child<QWidget>("StatusBar1");
    EXPECT_TRUE(surface.rect().contains(QRect(readout.pos(), readout.size())))
        << "readout at " << Describe(readout.geometry());
  }

  // Every caption the graph window can show, with text in it.
  void FillCaptions() {
    screen().ShowTitle("A title for the graph");
    screen().ShowXAxisCaption("time in seconds");
    screen().SetFunctionCaption("Y= a*sin(x)");
    screen().SetParameterCaption(0, "a=   2.000");
    screen().SetParameterCaption(5, "f=   1.000");
    screen().ShowParameterPanel();
    screen().SetDataFileCaption("measurements.txt");
  }
};

TEST_F(ScreenFit, EveryWindowIsWholeOnTheScreen) {
  MainMenuWindow& menu = *program().mainMenu();
  menu.show();
  ExpectEveryWindowWhole();
  for (const char* name : {"Btn1", "Btn6", "Memo1", "Image1"}) {
    const QWidget& control = ChildOf<QWidget>(menu, name);
    EXPECT_TRUE(menu.rect().contains(QRect(control.mapTo(&menu, QPoint(0, 0)), control.size())))
        << name << " in view in the main menu";
  }
  Choose('1');
  Item("Sliders1").trigger();
  Item("Colors1").trigger();
  Item("ListFunctionvalues1").trigger();
  Item("Series1").trigger();
  Item("GrafyxHelp1").trigger();
  ExpectEveryWindowWhole();
  // The help text shrinks with its window; Close stays in it.
  const auto* help = screen().findChild<QWidget*>(QStringLiteral("Help1Dlg"));
  ASSERT_NE(help, nullptr);
  const QWidget& close = ChildOf<QWidget>(*help, "CloseBtn");
  EXPECT_TRUE(help->rect().contains(QRect(close.mapTo(help, QPoint(0, 0)), close.size())));
  Item("Exit1").trigger();
  Choose('4');
  Item("DataTable1").trigger();
  Item("Features1").trigger();
  ExpectEveryWindowWhole();
  Item("Exit1").trigger();
  Choose('5');
  Item("AreaType1").trigger();
  ExpectEveryWindowWhole();
}

// A window the program moves or resizes while it is shown is fitted again, as the help
// window is when it is asked for again and placed beside the graph window.
TEST_F(ScreenFit, AWindowMovedOrResizedWhileShownIsFittedAgain) {
  struct Row {
    const char* what;
    std::function<void(QWidget&, const QRect&)> change;
  };
  const Row rows[] = {
      {"moved past the bottom right corner",
       [](QWidget& w, const QRect& area) { w.move(area.right() - 10, area.bottom() - 10); }},
      {"moved above the top left corner",
       [](QWidget& w, const QRect& area) { w.move(area.left() - 50, area.top() - 50); }},
      {"made larger than the screen",
       [](QWidget& w, const QRect& area) { w.resize(area.size() * 2); }},
  };
  Choose('1');
  Item("ListFunctionvalues1").trigger();
  QWidget& listing = *program().functionValues();
  ASSERT_TRUE(listing.isVisible());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.change(listing, Area());
    ExpectEveryWindowWhole();
  }
}

TEST_F(ScreenFit, TheGraphWindowsControlsStayApartAndInside) {
  for (const char mode : {'1', '2', '3', '4', '5'}) {
    SCOPED_TRACE(std::string("mode ") + mode);
    Choose(mode);
    FillCaptions();
    ExpectControlsApartAndInside();
    // While a drawing runs, Cancel Draw stands clear of the panels beside the graph.
    screen().ShowDrawing(true);
    ExpectControlsApartAndInside();
    screen().ShowDrawing(false);
  }
}

// The windows the user opens beside the graph are its tool windows: the window manager
// keeps them above it, so a Draw or a click on the graph does not bury them, and none
// stays above every window (a colour dialog goes over the sliders).
TEST_F(ScreenFit, CompanionWindowsStayAboveTheGraphWindowOnly) {
  struct Row {
    char mode;
    const char* item;
    QWidget* window;
  };
  const Row rows[] = {
      {'1', "Sliders1", program().sliders()},
      {'1', "Colors1", program().colors()},
      {'1', "ListFunctionvalues1", program().functionValues()},
      {'1', "Series1", program().seriesWindow()},
      {'4', "Features1", program().plotOptions()},
      {'5', "AreaType1", program().areaChoices()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    Choose(row.mode);
    Item(row.item).trigger();
    ASSERT_TRUE(row.window->isVisible());
    EXPECT_EQ(row.window->windowType(), Qt::Tool);
    ASSERT_NE(row.window->windowHandle(), nullptr);
    EXPECT_EQ(row.window->windowHandle()->transientParent(), screen().windowHandle());
    EXPECT_FALSE(row.window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Shown again, it is still the graph window's.
    Item(row.item).trigger();
    EXPECT_EQ(row.window->windowHandle()->transientParent(), screen().windowHandle());
    Item("Exit1").trigger();
  }
}

// The windows opened beside the graph leave its menu bar, its integration results and
// its pointer readout in sight wherever the screen has room for that: at 1366 x 768 (a
// run of its own) and larger. The frames are checked with the frame the window manager
// would most likely give them.
class CompanionPlaces : public ScreenFit {
 protected:
  static bool ScreenHasRoom() { return Area().width() >= 1366 && Area().height() >= 738; }
  QRect FrameOnScreen(const QWidget& window) {
    return QRect(window.pos(), window.size().grownBy(FrameMargins(window)));
  }
};

TEST_F(CompanionPlaces, CompanionsLeaveTheMenuBarResultsAndReadoutInSight) {
  struct Row {
    char mode;
    const char* item;
    QWidget* window;
  };
  const Row rows[] = {
      {'1', "ListFunctionvalues1", program().functionValues()},
      {'1', "Colors1", program().colors()},
      {'1', "Sliders1", program().sliders()},
      {'5', "AreaType1", program().areaChoices()},
  };
  if (!ScreenHasRoom()) GTEST_SKIP() << "a screen of " << Describe(Area()) << " has no room";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    Choose(row.mode);
    const struct {
      const char* name;
      QRect place;
    } parts[] = {
        {"the menu bar", PlaceOnScreen(*screen().menuBar())},
        {"the integration results", PlaceOnScreen(Child<QWidget>("Panel3"))},
        {"the pointer readout", PlaceOnScreen(Child<QWidget>("StatusBar1"))},
    };
    Item(row.item).trigger();
    ASSERT_TRUE(row.window->isVisible());
    const QRect frame = FrameOnScreen(*row.window);
    EXPECT_TRUE(Area().contains(frame)) << Describe(frame);
    for (const auto& part : parts) {
      EXPECT_FALSE(frame.intersects(part.place))
          << row.window->objectName().toStdString() << " at " << Describe(frame) << " covers "
          << part.name << " at " << Describe(part.place);
    }
    Item("Exit1").trigger();
  }
}

class GraphResize : public ScreenFit {
 protected:
  void DrawLine() {
    ui.AnswerDialog([](QDialog& d) {
      SetEditText(d, "Edit1", QStringLiteral("x"));
      return ModalResult::Ok;
    });
    Item("Function1").trigger();
    Child<QSlider>("TrackBar1").setValue(3);  // Fast
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  bool LineAt(double x) {
    const Point p = WorldToImage(state(), x, x);
    return screen().GraphImage().Pixel(p.x, p.y) == state().graphColor;
  }
  // Resizes the window and waits for the graph to be laid out for the new size.
  bool ResizeTo(const QSize& size) {
    screen().resize(size);
    return LaidOutForTheWindow();
  }
  bool LaidOutForTheWindow() {
    return QTest::qWaitFor(
        [this] {
          return state().graphLeft == Nearest(0.12L * screen().width()) &&
                 state().graphTop == Nearest(0.1L * screen().height());
        },
        kWaitMs);
  }
  static constexpr int kWaitMs = 3000;
};

TEST_F(GraphResize, ANewSizeLaysTheGraphOutForItAndDrawsTheFunctionAgain) {
  Choose('1');
  DrawLine();
  ASSERT_TRUE(LineAt(2));
  ASSERT_TRUE(ResizeTo(QSize(900, 600))) << "the rectangle follows the window's size";
  EXPECT_EQ(state().imageRect.Width(), state().graphRight - state().graphLeft - 2);
  FillCaptions();
  ExpectControlsApartAndInside();
  for (double x : {-3.0, 1.0, 2.0}) EXPECT_TRUE(LineAt(x)) << "drawn again, x = " << x;
  EXPECT_EQ(state().xMin, -5) << "the axes are kept";

  // Maximised on a screen with room for everything, the rectangle is the one the size
  // gives.
  screen().showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([this] { return screen().width() > 900; }, kWaitMs));
  ASSERT_TRUE(LaidOutForTheWindow());
  const Rect full = GraphRectangle(screen().width(), screen().height(), PlotMode::kRectangular);
  if (QGuiApplication::primaryScreen()->size().height() >= 1000) {
    EXPECT_EQ((Rect{state().graphLeft, state().graphTop, state().graphRight, state().graphBottom}),
              full);
  }
  EXPECT_TRUE(LineAt(2));
}

TEST_F(GraphResize, AClearedGraphStaysEmptyInItsNewSize) {
  Choose('1');
  DrawLine();
  Item("ClearScreen1").trigger();
  ASSERT_TRUE(ResizeTo(QSize(900, 600)));
  EXPECT_FALSE(LineAt(2));
  EXPECT_FALSE(LineAt(-3));
}

TEST_F(GraphResize, APolarGraphStaysSquare) {
  Choose('2');
  ASSERT_TRUE(ResizeTo(QSize(1000, 500)));
  EXPECT_EQ(state().graphRight - state().graphLeft, state().graphBottom - state().graphTop);
  FillCaptions();
  ExpectControlsApartAndInside();
}

}  // namespace
}  // namespace grafyx
