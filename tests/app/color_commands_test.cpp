/*
 * Tests the drawing colours window, which each test opens over the graph window in SetUp. The
 * radio buttons set the curve colour directly; the other buttons ask the scripted interaction for
 * a colour, starting from the current one. The tests check the state's colour fields and
 * colorChanged, the curve history, and pixels of the graph image read at world coordinates.
 * Colours are written with blue in the high byte and red in the low byte.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <optional>

#include "graph/viewport.h"
#include "platform/color.h"
#include "support/gui_fixture.h"
#include "windows/drawing_colors_window.h"
#include "windows/image_view.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {
namespace {

// Colours use the BBGGRR layout, so red is 0x0000FF and blue is 0xFF0000.
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kPaleYellow = 0xC0FFFF;  // #ffffc0
constexpr Color kGreen = 0x008000;

class Colors : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Choice 1 opens the graph window; the Colors1 item then opens the colours window over it.
    ClickChoice('1');
    Item("Colors1").trigger();
  }
  DrawingColorsWindow& window() { return *program().colors(); }
  void Press(const char* button) {
    QTest::mouseClick(&ChildOf<QPushButton>(window(), button), Qt::LeftButton);
  }
  void Choose(int radio) {
    const std::string name = "RadioButton" + std::to_string(radio);
    auto& button = ChildOf<QRadioButton>(window(), name.c_str());
    // On the round indicator: the space right of a short caption takes no click.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
  }
  void Draw(const char* function) {
    state().funcText = function;
    Child<QSlider>("TrackBar1").setValue(3);
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  Color ImagePixelAt(double x, double y) {
    // World coordinates are mapped to the image's pixel before it is read.
    const Point p = WorldToImage(state(), x, y);
    return screen().GraphImage().Pixel(p.x, p.y);
  }
  // How many pixels of the image row through world y = 0 have this colour.
  int PixelsOnXAxis(Color color) {
    const ImageCanvas& image = screen().GraphImage();
    // The image row through world y = 0 is where the x axis is drawn.
    const int row = WorldToImage(state(), 0, 0).y;
    int count = 0;
    for (int x = 0; x < image.Width(); ++x) count += image.Pixel(x, row) == color;
    return count;
  }
};

TEST_F(Colors, TheWindowAndItsSixChoices) {
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Deawing Colors"));
  EXPECT_EQ(window().objectName(), QStringLiteral("ColorForm"));
  // Choices count from 0, so no button pressed yet reads as the first, Blue.
  EXPECT_EQ(window().CheckedChoice(), 0);
  struct Case {
    const char* caption;
    Color value;
  };
  const Case cases[] = {{"Blue", kBlue}, {"Green", kGreen},  {"Purple", 0x800080},
                        {"Red", kRed},   {"Lime", 0x00FF00}, {"White (Erase)", kWhite}};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "RadioButton" + std::to_string(i + 1);
    auto& radio = ChildOf<QRadioButton>(window(), name.c_str());
    EXPECT_EQ(radio.text(), QString::fromUtf8(cases[i].caption));
    // Each caption is written in the colour its button chooses.
    EXPECT_EQ(FromQColor(radio.palette().color(QPalette::WindowText)), cases[i].value) << name;
    Choose(i + 1);
    EXPECT_EQ(state().graphColor, cases[i].value) << name;
  }
}

TEST_F(Colors, RedGivesARedCurveAndARedHistoryEntry) {
  Choose(4);
  EXPECT_TRUE(state().colorChanged);
  state().newFunction = true;
  Draw("x");
  // The curve is y = x, so each sampled point (x, x) lies on it.
  for (double x : {-2.0, 1.0, 3.5}) EXPECT_EQ(ImagePixelAt(x, x), kRed) << x;
  EXPECT_EQ(state().funcHistory[0].text, "x");
  EXPECT_EQ(state().funcHistory[0].color, kRed);
}

TEST_F(Colors, RedrawnInRedTheNewestEntryTurnsRed) {
  state().newFunction = true;
  Draw("x");
  ASSERT_EQ(state().funcHistory[0].color, kBlue);
  Choose(4);
  Draw("x");
  EXPECT_EQ(state().funcHistory[0].color, kRed);
  // Drawing again recolours the newest history entry instead of adding one, so the entry below it
  // is unchanged.
  EXPECT_EQ(state().funcHistory[1].text, "0") << "recoloured, not recorded again";
}

// "White (Erase)" draws in the background in force: a curve drawn again with it is gone,
// from the white graph and from a graph on a chosen background alike.
TEST_F(Colors, WhiteErasesACurveDrawnAgain) {
  for (const Color background : {kWhite, kPaleYellow}) {
    // For the pale yellow round, the background is set first through BackBtn.
    if (background != kWhite) {
      ui.AnswerColor(background);
      Press("BackBtn");
    }
    Item("ClearScreen1").trigger();
    Choose(4);
    Draw("x");
    ASSERT_EQ(ImagePixelAt(1, 1), kRed);
    Choose(6);
    // White (Erase) takes the current background, not a fixed white.
    EXPECT_EQ(state().graphColor, background);
    Draw("x");
    for (double x : {-2.0, 1.0, 3.5}) EXPECT_EQ(ImagePixelAt(x, x), background) << x;
  }
}

// Choosing the colour that is already current, by button or from the dialog, and a
// cancelled dialog, leave colorChanged false.
TEST_F(Colors, TheSameColourIsNoChange) {
  Choose(4);
  ASSERT_TRUE(state().colorChanged);
  Choose(4);
  EXPECT_FALSE(state().colorChanged);
  ui.AnswerColor(kRed);
  Press("Others");
  EXPECT_FALSE(state().colorChanged);
  ui.AnswerColor(std::nullopt);
  Press("AxesBtn");
  EXPECT_FALSE(state().colorChanged);
  // The cancelled dialog leaves the axes at their starting colour, 0xFF00FF.
  EXPECT_EQ(state().axesColor, 0xFF00FFu);
}

// Each dialog button presets the dialog to its own colour and takes the answer.
TEST_F(Colors, DialogButtonsSetTheirColour) {
  struct Case {
    const char* button;
    // A pointer to member lets one loop check each button's own field.
    Color AppState::*field;
    Color before;
  };
  const Case cases[] = {{"Others", &AppState::graphColor, kBlue},
                        {"AxesBtn", &AppState::axesColor, 0xFF00FF},
                        {"TickBtn", &AppState::tickColor, kBlue},
                        {"FontBtn", &AppState::fontColor, kBlue},
                        {"BackBtn", &AppState::prevBackColor, kWhite}};
  for (const Case& c : cases) {
    ui.AnswerColor(kGreen);
    Press(c.button);
    // The dialog starts from the field's value before the answer is taken.
    EXPECT_EQ(ui.colorRequests.back().initial, c.before) << c.button;
    EXPECT_EQ(state().*c.field, kGreen) << c.button;
    EXPECT_TRUE(state().colorChanged) << c.button;
  }
}

TEST_F(Colors, TheDialogOffersTheTwentyCustomColours) {
  ui.AnswerColor(std::nullopt);
  Press("TickBtn");
  ASSERT_EQ(ui.colorRequests.size(), 1u);
  const std::vector<Color>& custom = ui.colorRequests[0].customColors;
  ASSERT_EQ(custom.size(), 20u);
  EXPECT_EQ(custom[0], 0x000000u);
  EXPECT_EQ(custom[1], 0x000080u);  // maroon in the BBGGRR layout
  EXPECT_EQ(custom[9], kRed);
  EXPECT_EQ(custom[15], kWhite);
  EXPECT_EQ(custom[17], 0xF0CAA6u);
  EXPECT_EQ(custom[19], 0xA4A0A0u);
}

TEST_F(Colors, NewAxesColourIsDrawnOverTheAxes) {
  ui.AnswerColor(kGreen);
  Press("AxesBtn");
  EXPECT_GT(PixelsOnXAxis(kGreen), 100);
}

TEST_F(Colors, ANewBackgroundEmptiesTheGraphAxesIncluded) {
  Draw("x");
  ASSERT_GT(PixelsOnXAxis(state().axesColor), 100);
  ui.AnswerColor(kYellow);
  Press("BackBtn");
  EXPECT_EQ(state().axesEraseColor, kYellow);
  for (double x : {-2.0, 1.0, 3.5}) EXPECT_EQ(ImagePixelAt(x, x), kYellow) << x;
  EXPECT_EQ(PixelsOnXAxis(state().axesColor), 0);
  const Point corner = WorldToImage(state(), 4, 4);
  // graphBitmap, the state's copy of the graph, takes the new background as well.
  EXPECT_EQ(state().graphBitmap.Pixel(corner.x, corner.y), kYellow) << "the snapshot follows";
  Draw("x");
  EXPECT_EQ(ImagePixelAt(1, 1), kBlue) << "a new curve is drawn on it";
  // (1, 3) is off the new curve, so it keeps the background.
  EXPECT_EQ(ImagePixelAt(1, 3), kYellow);
}

// Every fresh graph (Clear Screen, a slider step over a fresh graph) takes the chosen
// background until a mode choice brings back the defaults.
TEST_F(Colors, TheChosenBackgroundStaysUntilTheModeChanges) {
  ui.AnswerColor(kYellow);
  Press("BackBtn");
  Item("ClearScreen1").trigger();
  EXPECT_EQ(ImagePixelAt(2, 3), kYellow);
  EXPECT_GT(PixelsOnXAxis(state().axesColor), 100) << "Clear Screen draws the axes on it";
  Item("Sliders1").trigger();
  // A step of the spin box over a fresh graph draws it again, on the chosen background.
  ChildOf<QSpinBox>(*program().sliders(), "SpinEdit1").stepUp();
  EXPECT_EQ(ImagePixelAt(2, 3), kYellow);
  ClickChoice('1');
  // The mode choice brings back the white default.
  EXPECT_EQ(ImagePixelAt(2, 3), kWhite);
}

TEST_F(Colors, TheSameBackgroundOrACancelChangesNothing) {
  // White is the current background, so choosing it again and a cancelled dialog both change
  // nothing.
  for (std::optional<Color> answer : {std::optional<Color>(kWhite), std::optional<Color>()}) {
    Draw("x");
    ui.AnswerColor(answer);
    Press("BackBtn");
    EXPECT_FALSE(state().colorChanged);
    EXPECT_EQ(ImagePixelAt(1, 1), kBlue) << "the curve stays";
    EXPECT_EQ(state().axesEraseColor, kWhite);
  }
}

// A cancelled FontColor still writes the title and both axis captions again, in the
// unchanged colour; an accepted one writes them in the new colour.
TEST_F(Colors, FontColorRewritesTheLabelsCancelledOrNot) {
  state().graphTitle = "Title";
  state().xAxisLabel = "across";
  state().yAxisLabel = "up";
  QLabel& title = Label("Panel2");
  QLabel& xCaption = Label("Panel9");
  auto& strip = Child<ImageView>("Image2");
  for (std::optional<Color> answer : {std::optional<Color>(), std::optional<Color>(kGreen)}) {
    title.clear();
    xCaption.clear();
    // The strip is cleared so that the pixel count below proves the y caption was written again.
    strip.Canvas().Clear(strip.width(), strip.height());  // the y caption gone
    ui.AnswerColor(answer);
    Press("FontBtn");
    // A cancel keeps the font colour, which starts blue.
    const Color expected = answer.value_or(kBlue);
    EXPECT_EQ(state().fontColor, expected);
    EXPECT_EQ(state().colorChanged, answer.has_value());
    EXPECT_EQ(title.text(), QStringLiteral("Title"));
    EXPECT_EQ(FromQColor(title.palette().color(QPalette::WindowText)), expected);
    EXPECT_EQ(xCaption.text(), QStringLiteral("across"));
    EXPECT_EQ(FromQColor(xCaption.palette().color(QPalette::WindowText)), expected);
    int captionPixels = 0;
    const ImageCanvas& c = strip.Canvas();
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x) captionPixels += c.Pixel(x, y) == expected;
    }
    EXPECT_GT(captionPixels, 10) << "the y caption is written again";
    EXPECT_EQ(screen().WindowCanvas().font.color, expected);
  }
}

TEST_F(Colors, CloseAndExitHideTheWindow) {
  Press("CloseBtn");
  EXPECT_FALSE(window().isVisible());
  Item("Colors1").trigger();
  ASSERT_TRUE(window().isVisible());
  Item("Exit1").trigger();
  EXPECT_FALSE(window().isVisible());
}

TEST_F(Colors, TheChoiceStaysBetweenOpenings) {
  Choose(3);
  Press("CloseBtn");
  Item("Colors1").trigger();
  // Radio button 3 is choice 2, since choices count from 0.
  EXPECT_EQ(window().CheckedChoice(), 2);
}

}  // namespace
}  // namespace grafyx
