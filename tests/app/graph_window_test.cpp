/*
 * Checks the graph window through the GuiTest fixture. Each test picks a mode by clicking its
 * numbered choice on the main menu, then inspects the window's layout, its menu items and panels,
 * its status readout and graph image, or the shared state the program keeps. A later choice in the
 * same test re-lays out the same window and state that the earlier one left, so the order of
 * choices matters. The fixture's ui object answers dialogs and keeps a log of what was shown.
 */
#include "windows/graph_window.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "graph/viewport.h"
#include "support/gui_fixture.h"
#include "windows/function_values_window.h"
#include "windows/image_view.h"
#include "windows/main_menu_window.h"

namespace grafyx {
namespace {

class GraphWindowTest : public GuiTest {
 protected:
  // Turns a mode number into the digit ClickChoice expects, so 1 becomes '1'; this works only for
  // single digits.
  void Choose(int mode) { ClickChoice(static_cast<char>('0' + mode)); }
};

TEST_F(GraphWindowTest, LaysOutTheRectangleForTheScreen) {
  Choose(1);
  EXPECT_EQ(screen().width(), 1728);
  EXPECT_EQ(screen().height(), 950);
  // The graph rectangle is in window coordinates; its width 1244-207=1037 and height 713-95=618
  // include the frame.
  EXPECT_EQ((Rect{state().graphLeft, state().graphTop, state().graphRight, state().graphBottom}),
            (Rect{207, 95, 1244, 713}));
  // Image1 sits one pixel inside that frame: 207+1=208, 95+1=96, 1037-2=1035 wide and 618-2=616
  // high.
  EXPECT_EQ(Child<ImageView>("Image1").geometry(), QRect(208, 96, 1035, 616));
  // clearRect is in the image's own coordinates, so it starts at 0,0 and has the image's size.
  EXPECT_EQ(state().clearRect, (Rect{0, 0, 1035, 616}));
  EXPECT_EQ(state().graphBitmap.Width(), 1035);
  Choose(2);
  // Mode 2 keeps the left, top and bottom edges but makes the rectangle square: 825-207=618, the
  // same as its height, so the image is 616 pixels wide.
  EXPECT_EQ((Rect{state().graphLeft, state().graphTop, state().graphRight, state().graphBottom}),
            (Rect{207, 95, 825, 713}));
  EXPECT_EQ(Child<ImageView>("Image1").width(), 616);
  // Replacing the screen size and choosing again lays the window out anew, so the 1366x768 screen
  // gives a smaller rectangle.
  program().SetScreenSize([] { return QSize(1366, 768); });
  Choose(1);
  EXPECT_EQ((Rect{state().graphLeft, state().graphTop, state().graphRight, state().graphBottom}),
            (Rect{147, 68, 884, 507}));
}

TEST_F(GraphWindowTest, ModeTableShowsAndHidesMenuItemsAndPanels) {
  struct Row {
    const char* item;
    // An empty string means the item is hidden in every mode.
    const char* visibleIn;  // the modes where it is visible
  };
  const Row rows[] = {
      {"Sequence1", "1"}, {"Series1", "145"},     {"PlotData1", "4"}, {"DataTable1", "4"},
      {"Features1", "4"}, {"Subintervals1", "5"}, {"AreaType1", "5"}, {"Ray1", "2"},
      {"Zeros1", "145"},  {"Sliders1", "1234"},   {"Zoom1", ""},      {"Select1", ""},
      {"Graphsize1", ""}, {"Graph1", ""},         {"Draw1", ""},      {"Function1", "12345"},
  };
  for (char mode = '1'; mode <= '5'; ++mode) {
    Choose(mode - '0');
    SCOPED_TRACE(mode);
    for (const Row& row : rows) {
      QAction* item = &Item(row.item);
      ASSERT_NE(item, nullptr) << row.item;
      // The item is expected to be visible when the mode's digit occurs in its list: "145"
      // contains '4', so Series1 shows in mode 4 but not in mode 2.
      const bool expected = std::string(row.visibleIn).find(mode) != std::string::npos;
      EXPECT_EQ(item->isVisible(), expected) << row.item;
    }
    // Panel3 and Panel8 swap: only mode 5 shows Panel3, and every other mode shows Panel8.
    EXPECT_EQ(Child<QFrame>("Panel3").isVisible(), mode == '5');
    EXPECT_EQ(Child<QFrame>("Panel8").isVisible(), mode != '5');
  }
  ui.log.clear();  // the data mode's message was shown on the way
}

TEST_F(GraphWindowTest, IntegrationModeShowsTheResultsPanelRightOfTheGraph) {
  Choose(5);
  // The results panel starts 35 pixels to the right of the graph rectangle's right edge.
  EXPECT_EQ(Child<QFrame>("Panel3").x(), state().graphRight + 35);
  EXPECT_EQ(Label("Label19").text(), QStringLiteral("Integral Results"));
  EXPECT_EQ(Label("Label18").text(), QStringLiteral("Integral Approx="));
  EXPECT_EQ(Label("Label4").text(), QStringLiteral("Area Approx="));
  EXPECT_EQ(Label("Label6").text(), QStringLiteral("Subintervals Used"));
}

TEST_F(GraphWindowTest, MenuCaptionsInOrder) {
  QStringList captions;
  // Captions keep their "&", which marks the Alt key letter, and are joined with "|" so that both
  // the order and the letters are checked at once.
  for (QAction* a : screen().menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions.join('|'),
            QStringLiteral("&File|&Edit|Fu&nction|Draw|&Sequence|&Axes|&Vert|&Ray|&Plot Data|"
                           "Da&ta Table|Feat&ures|Su&bintervals|AreaT&ype|&Zeros|&Calc|Ser&ies|"
                           "&MathSite|S&liders|&GrafyxHelp"));
  QStringList sequence;
  for (QAction* a : Item("Sequence1").menu()->actions())
    sequence << (a->isSeparator() ? "—" : a->text());
  EXPECT_EQ(sequence.join('|'),
            QStringLiteral("&Plot f(x) as sequence|&Join points|—| &0 Symbol|. &Symbol"));
  // With no item picked, N0Symbol1 starts checked.
  EXPECT_TRUE(Item("N0Symbol1").isChecked());
  EXPECT_EQ(Item("Draw1").shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
}

// Two of the Edit menu's separators stand together around its hidden items; all three
// still show.
TEST_F(GraphWindowTest, TheEditMenuShowsAllThreeSeparatorsThoughTwoStandTogether) {
  Choose(1);
  QMenu& edit = ChildOf<QMenu>(screen(), "Edit1");
  int shown = 0;
  for (QAction* action : edit.actions())
    if (action->isSeparator() && !edit.actionGeometry(action).isEmpty()) ++shown;
  EXPECT_EQ(shown, 3);
}

TEST_F(GraphWindowTest, SymbolItemsExcludeEachOtherAndToggleItemsToggle) {
  Choose(1);
  // Symbol1 and N0Symbol1 act as an exclusive pair, while Plotsequence1 flips on each trigger.
  Item("Symbol1").trigger();
  EXPECT_TRUE(Item("Symbol1").isChecked());
  EXPECT_FALSE(Item("N0Symbol1").isChecked());
  Item("N0Symbol1").trigger();
  EXPECT_TRUE(Item("N0Symbol1").isChecked());
  EXPECT_FALSE(Item("Symbol1").isChecked());
  Item("Plotsequence1").trigger();
  EXPECT_TRUE(Item("Plotsequence1").isChecked());
  Item("Plotsequence1").trigger();
  EXPECT_FALSE(Item("Plotsequence1").isChecked());
}

TEST_F(GraphWindowTest, ClearScreenEmptiesTheGraphImageAndDrawsTheAxes) {
  Choose(1);
  ImageCanvas& image = screen().GraphImage();
  // The blue line is drawn straight onto the canvas, and graphDrawn is set by hand, so that the
  // effects of Clear Screen can be seen without drawing a curve.
  image.pen.color = 0x0000FF;
  image.MoveTo(10, 10);
  image.LineTo(200, 10);
  ASSERT_EQ(image.Pixel(100, 10), 0x0000FFu);
  state().graphDrawn = true;
  Item("ClearScreen1").trigger();
  EXPECT_FALSE(state().graphDrawn);
  EXPECT_TRUE(state().frameErase);
  const ImageCanvas& cleared = screen().GraphImage();
  EXPECT_EQ(cleared.Pixel(100, 10), 0xFFFFFFu);
  EXPECT_EQ(cleared.Pixel(0, 100), state().graphColor) << "the image's own outline";
  // WorldToImage gives the pixel row of y=0. More than 300 axis-coloured pixels along that row
  // means a horizontal axis was drawn across it.
  const Point origin = WorldToImage(state(), 0, 0);
  int axis = 0;
  for (int x = 0; x < cleared.Width(); ++x) axis += cleared.Pixel(x, origin.y) == state().axesColor;
  EXPECT_GT(axis, 300);
}

TEST_F(GraphWindowTest, ExitHidesTheWindowAndReturnsToTheMainMenu) {
  program().mainMenu()->show();
  Choose(1);
  state().valuesListed = true;
  // The listing is shown with one row in it, so that Exit has something to hide and to empty.
  program().functionValues()->AddRow({ValueRow::Form::Rectangular, -5, 25});
  program().functionValues()->show();
  Item("Exit1").trigger();
  EXPECT_FALSE(program().functionValues()->isVisible());
  EXPECT_EQ(program().functionValues()->Lines(), QStringList{QString()})
      << "the listing is emptied";
  EXPECT_FALSE(screen().isVisible());
  EXPECT_TRUE(program().mainMenu()->isVisible());
  EXPECT_FALSE(state().valuesListed);
}

TEST_F(GraphWindowTest, PointerReadoutFollowsThePointerButNotDuringATrace) {
  // The C locale makes the readout use "." as its decimal point, whatever the system locale is.
  QLocale::setDefault(QLocale::c());
  Choose(1);
  QTest::mouseMove(&Child<ImageView>("Image1"), QPoint(0, 0));
  // onMouseMove takes image coordinates. The top-left pixel reads as x=-5, y=5, the corner of the
  // default view.
  Child<ImageView>("Image1").onMouseMove(0, 0);
  EXPECT_EQ(Label("StatusBar1").text(), QStringLiteral(" x=-5.0000 , y=5.0000"));
  {
    // While this Trace scope lives, pointer moves leave the readout as it was; the scope ends at
    // the closing brace.
    const DrawSession::Scope tracing = program().drawSession().Begin(DrawKind::Trace);
    Child<ImageView>("Image1").onMouseMove(100, 100);
    EXPECT_EQ(Label("StatusBar1").text(), QStringLiteral(" x=-5.0000 , y=5.0000"));
  }
  Choose(2);
  // In mode 2 the readout is polar: the point 309,618 reads as r=5 and theta=4.7124, which is
  // close to 3π/2.
  Child<ImageView>("Image1").onMouseMove(309, 618);
  EXPECT_EQ(Label("StatusBar1").text(), QStringLiteral(" r=5.0000 , theta=4.7124"));
}

TEST_F(GraphWindowTest, RepaintDrawsTickLabelsOnTheWindowSurface) {
  Choose(1);
  // The tick labels are painted on the window's Surface widget, outside the graph image, so the
  // grab is taken from Surface.
  const QImage shot = Child<QWidget>("Surface").grab().toImage();
  // The label "-5.00" stands under the left end of the rectangle, in the font colour.
  int labelPixels = 0;
  // The counted band runs from 7 to 27 pixels below the rectangle and 25 pixels to each side of
  // its left edge, and only pure blue pixels are counted.
  for (int y = state().graphBottom + 7; y < state().graphBottom + 27; ++y)
    for (int x = state().graphLeft - 25; x < state().graphLeft + 25; ++x)
      labelPixels += QColor(shot.pixel(x, y)) == QColor(0, 0, 0xFF);
  EXPECT_GT(labelPixels, 20);
}

}  // namespace
}  // namespace grafyx
