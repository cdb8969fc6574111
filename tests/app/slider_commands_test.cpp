#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>

#include "graph/viewport.h"
#include "support/gui_fixture.h"
#include "windows/function_values_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {
namespace {

class Sliders : public GuiTest {
 protected:
  // Rectangular mode with f(x) = a*x^2 entered through the function editor.
  void StartWithParabola() {
    ClickChoice('1');
    EnterFunction(QStringLiteral("a*x^2"));
  }
  void EnterFunction(const QString& text) {
    ui.AnswerDialog([text](QDialog& d) {
      SetEditText(d, "Edit1", text);
      return ModalResult::Ok;
    });
    Item("Function1").trigger();
  }
  void OpenSliders() { Item("Sliders1").trigger(); }
  ParameterSlidersWindow& window() { return *program().sliders(); }
  QSpinBox& Spin(int n) {
    return ChildOf<QSpinBox>(window(), ("SpinEdit" + std::to_string(n)).c_str());
  }
  QLineEdit& Field(int n) {
    return ChildOf<QLineEdit>(window(), ("Edit" + std::to_string(n)).c_str());
  }
  QCheckBox& EraseBox() { return ChildOf<QCheckBox>(window(), "CheckBox1"); }
  // Replaces the field's text in one edit, as pasting does.
  void Type(QLineEdit& field, const QString& text) {
    field.selectAll();
    if (text.isEmpty()) {
      field.del();
    } else {
      field.insert(text);
    }
  }
  void DrawFast() {
    Child<QSlider>("TrackBar1").setValue(3);
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  bool CurveAt(double x, double y) {
    const Point p = WorldToImage(state(), x, y);
    return screen().GraphImage().Pixel(p.x, p.y) == state().graphColor;
  }
};

// Steps a from 0 to 3 and looks for the parabolas of a = 1, 2, 3 where they lie apart.
struct SweepCase {
  Qt::CheckState erase;
  std::array<bool, 3> shown;  // a = 1, 2, 3
};

class SliderSweep : public Sliders, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SliderSweep, StepsOfAShowOneParabolaOrTheWholeFamily) {
  StartWithParabola();
  OpenSliders();
  EraseBox().setCheckState(GetParam().erase);
  for (int a = 1; a <= 3; ++a) Spin(1).stepUp();
  ASSERT_EQ(state().paramValue[0], 3.0);
  for (int a = 1; a <= 3; ++a) {
    EXPECT_EQ(CurveAt(1.2, a * 1.44), GetParam().shown[a - 1]) << "a = " << a;
    EXPECT_EQ(CurveAt(-0.8, a * 0.64), GetParam().shown[a - 1]) << "a = " << a;
  }
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(state().sliderRedraw);
}

INSTANTIATE_TEST_SUITE_P(EraseBox, SliderSweep,
                         ::testing::Values(SweepCase{Qt::Checked, {false, false, true}},
                                           SweepCase{Qt::Unchecked, {true, true, true}},
                                           // the grayed state is not a tick
                                           SweepCase{Qt::PartiallyChecked, {true, true, true}}));

TEST_F(Sliders, FourCurvesStayWithEraseUncheckedFromAZeroDraw) {
  StartWithParabola();
  DrawFast();  // a = 0
  OpenSliders();
  EraseBox().setCheckState(Qt::Unchecked);
  for (int a = 1; a <= 3; ++a) Spin(1).stepUp();
  for (int a = 0; a <= 3; ++a) EXPECT_TRUE(CurveAt(1.2, a * 1.44)) << "a = " << a;
}

// The graph image's outline is the frame the student sees around the graph: an erasing
// step draws it again in the colour it had, not in a fresh picture's black.
TEST_F(Sliders, AnErasingStepKeepsTheFramesColour) {
  StartWithParabola();
  DrawFast();
  const auto frame = [this] {
    const ImageCanvas& image = screen().GraphImage();
    const int w = image.Width();
    const int h = image.Height();
    // Between the inner ticks and away from the axes and the parabola's ends.
    return std::array<Color, 4>{image.Pixel(3 * w / 20, 0), image.Pixel(0, 3 * h / 20),
                                image.Pixel(w - 1, 3 * h / 20), image.Pixel(3 * w / 20, h - 1)};
  };
  const std::array<Color, 4> drawn = frame();
  ASSERT_EQ(drawn, (std::array<Color, 4>{state().graphColor, state().graphColor, state().graphColor,
                                         state().graphColor}));
  OpenSliders();
  ASSERT_TRUE(EraseBox().isChecked());
  Spin(1).stepUp();
  EXPECT_EQ(frame(), drawn);
}

TEST_F(Sliders, AStepSetsTheParameterItsCaptionTheHistoryAndFullSpeed) {
  StartWithParabola();
  DrawFast();
  const QStringList rowsOfTheDraw = program().functionValues()->Lines();
  OpenSliders();
  Spin(2).setValue(-4);  // b: the curve is the same, the caption is b's
  Spin(1).setValue(2);
  EXPECT_EQ(state().paramValue[0], 2.0);
  EXPECT_EQ(state().paramValue[1], -4.0);
  EXPECT_EQ(Label("Label12").text(), QStringLiteral("a=   2.000"));
  EXPECT_EQ(Label("Label13").text(), QStringLiteral("b=  -4.000"));
  EXPECT_EQ(Child<QSlider>("TrackBar1").value(), 3);
  EXPECT_EQ(state().drawDelay, 0);
  EXPECT_EQ(state().funcHistory[0].text, "a*x^2");
  EXPECT_EQ(state().funcHistory[1].text, "0") << "the function is recorded once, not per step";
  EXPECT_EQ(program().functionValues()->Lines(), rowsOfTheDraw)
      << "a sweep leaves the rows of the last ordinary draw";
  EXPECT_TRUE(CurveAt(1.5, 2 * 2.25));
}

TEST_F(Sliders, APolarSweepLeavesTheListingEmpty) {
  ClickChoice('2');
  state().funcText = "a";
  OpenSliders();
  Spin(1).setValue(3);
  EXPECT_EQ(program().functionValues()->Lines(), QStringList{QString()});
  EXPECT_TRUE(CurveAt(0, 3));  // the circle r = 3 at t = pi/2
}

TEST_F(Sliders, AFunctionThatDoesNotReadStopsTheStepWithoutTheEditor) {
  ClickChoice('1');
  state().funcText = "a*x+*2";
  OpenSliders();
  Spin(1).setValue(1);  // no dialog may open: the fixture fails on any
  EXPECT_TRUE(state().evalFailed);
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(state().sliderRedraw);
  EXPECT_EQ(Label("Label12").text(), QStringLiteral("a=   1.000"));
}

TEST_F(Sliders, OpeningShowsTheLimitsInThreeCharactersOnTop) {
  ClickChoice('1');
  OpenSliders();
  EXPECT_TRUE(window().isVisible());
  // On top of the graph window as its tool window, but not of every window.
  ASSERT_NE(window().windowHandle(), nullptr);
  EXPECT_EQ(window().windowHandle()->transientParent(), screen().windowHandle());
  EXPECT_FALSE(window().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window().windowTitle(), QStringLiteral("SliderFm"));
  EXPECT_EQ(Field(1).text(), QStringLiteral(" -5"));
  EXPECT_EQ(Field(2).text(), QStringLiteral("  5"));
  Type(Field(4), QStringLiteral("10"));
  window().hide();
  OpenSliders();
  EXPECT_EQ(Field(4).text(), QStringLiteral(" 10"));
}

// What typing into a Start or End field leaves in the control and the fields.
struct LimitCase {
  const char* name;
  const char* start;  // typed first when given
  const char* end;    // typed next when given
  int minimum;
  int maximum;
  const char* endField;
};

class SliderLimits : public Sliders, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SliderLimits, TypedLimits) {
  const LimitCase& c = GetParam();
  ClickChoice('1');
  OpenSliders();
  if (c.start != nullptr) Type(Field(3), QString::fromUtf8(c.start));
  if (c.end != nullptr) Type(Field(4), QString::fromUtf8(c.end));
  EXPECT_EQ(Spin(2).minimum(), c.minimum);
  EXPECT_EQ(Spin(2).maximum(), c.maximum);
  EXPECT_EQ(Field(4).text(), QString::fromUtf8(c.endField));
  EXPECT_TRUE(Spin(2).minimum() < Spin(2).maximum());
  for (const std::string& entry : ui.log) EXPECT_NE(entry.rfind("error", 0), 0u) << entry;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SliderLimits,
    ::testing::Values(LimitCase{"EndTen", nullptr, "10", -5, 10, "10"},
                      LimitCase{"EndNotAboveStart", "3", "2", 3, 4, "4"},
                      LimitCase{"EndEqualToStart", "3", "3", 3, 4, "4"},
                      LimitCase{"NegativeStart", "-3", nullptr, -3, 5, "  5"},
                      LimitCase{"LoneMinus", "-", nullptr, -5, 5, "  5"},
                      LimitCase{"NotANumber", "zz", nullptr, -5, 5, "  5"},
                      LimitCase{"EmptyStart", "", nullptr, -5, 5, "  5"},
                      LimitCase{"Expression", "1+1", nullptr, 2, 5, "  5"},
                      LimitCase{"HalfToEvenDown", "2.5", nullptr, 2, 5, "  5"},
                      LimitCase{"HalfToEvenUp", "-3.5", nullptr, -4, 5, "  5"},
                      LimitCase{"EndWhileStartDoesNotRead", "(", "8", -5, 5, "8"},
                      LimitCase{"Overflow", "1E300*1E300", nullptr, -5, 5, "  5"},
                      LimitCase{"TooLarge", "1E12", nullptr, -5, 5, "  5"},
                      LimitCase{"StartAboveEnd", "9", nullptr, 9, 10, "10"},
                      LimitCase{"StartEqualToEnd", "5", nullptr, 5, 6, "6"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// Key by key, as the student types: the End field turns into 4 at once.
TEST_F(Sliders, TypingTwoIntoEndWhileStartIsThreeGivesFour) {
  ClickChoice('1');
  OpenSliders();
  Field(3).selectAll();
  QTest::keyClick(&Field(3), Qt::Key_3);
  Field(4).selectAll();
  QTest::keyClick(&Field(4), Qt::Key_2);
  EXPECT_EQ(Field(4).text(), QStringLiteral("4"));
  EXPECT_EQ(Spin(2).minimum(), 3);
  EXPECT_EQ(Spin(2).maximum(), 4);
}

TEST_F(Sliders, BCanGoUpToANewEnd) {
  ClickChoice('1');
  OpenSliders();
  Type(Field(4), QStringLiteral("10"));
  Spin(2).setValue(10);
  EXPECT_EQ(Spin(2).value(), 10);
  EXPECT_EQ(state().paramValue[1], 10.0);
}

TEST_F(Sliders, ALimitThatExcludesTheValueMovesItAndRedraws) {
  StartWithParabola();
  OpenSliders();
  Type(Field(1), QStringLiteral("2"));
  EXPECT_EQ(Spin(1).value(), 2);
  EXPECT_EQ(state().paramValue[0], 2.0) << "the parameter follows the control";
  EXPECT_TRUE(CurveAt(1.5, 2 * 2.25));
}

// Close at once, and after a step has set the speed to Fast.
TEST_F(Sliders, CloseLeavesSpeedOneWithAOneMillisecondDelay) {
  for (bool stepFirst : {false, true}) {
    ClickChoice('1');
    OpenSliders();
    if (stepFirst) Spin(1).stepUp();
    QTest::mouseClick(&ChildOf<QPushButton>(window(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(Child<QSlider>("TrackBar1").value(), 1) << stepFirst;
    EXPECT_EQ(state().drawDelay, 1) << stepFirst;
    EXPECT_FALSE(state().sliderRedraw);
  }
}

TEST_F(Sliders, ClearScreenHidesTheWindowAndTicksEraseAgain) {
  ClickChoice('1');
  OpenSliders();
  EraseBox().setCheckState(Qt::Unchecked);
  Item("ClearScreen1").trigger();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(EraseBox().checkState(), Qt::Checked);
  // Beside the graph: at the Cancel Draw button's left, 40 below the image's top.
  const QWidget& cancel = Child<QWidget>("DrawBtn");
  const QWidget& image = Child<QWidget>("Image1");
  // The platform decides whether the frame or the client area goes at the place.
  const QPoint place(cancel.mapToGlobal(QPoint(0, 0)).x(),
                     image.mapToGlobal(QPoint(0, 0)).y() + 40);
  EXPECT_LE(window().frameGeometry().x(), place.x());
  EXPECT_GE(window().geometry().x(), place.x());
  EXPECT_LE(window().frameGeometry().y(), place.y());
  EXPECT_GE(window().geometry().y(), place.y());
}

TEST_F(Sliders, AModeChoiceResetsTheControlsButKeepsTheParameters) {
  StartWithParabola();
  OpenSliders();
  Type(Field(2), QStringLiteral("9"));
  Spin(1).setValue(7);
  EraseBox().setCheckState(Qt::Unchecked);
  ClickChoice('2');
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(Spin(1).minimum(), -5);
  EXPECT_EQ(Spin(1).maximum(), 5);
  EXPECT_EQ(Spin(1).value(), 0);
  EXPECT_EQ(Field(2).text(), QStringLiteral("5"));
  EXPECT_TRUE(window().Erase());
  EXPECT_EQ(state().paramValue[0], 7.0);
}

TEST_F(Sliders, ExitClosesTheWindow) {
  ClickChoice('1');
  OpenSliders();
  Item("Exit1").trigger();
  EXPECT_FALSE(window().isVisible());
}

// A value changed while a slow drawing runs stops it; the step then draws.
TEST_F(Sliders, AStepDuringADrawingStopsItAndRunsAfterwards) {
  StartWithParabola();
  OpenSliders();
  Child<QSlider>("TrackBar1").setValue(0);
  QTimer::singleShot(200, [this] { Spin(1).setValue(2); });
  QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  EXPECT_LT(program().functionValues()->Lines().size(), 60) << "the drawing stopped";
  EXPECT_EQ(state().paramValue[0], 2.0);
  EXPECT_EQ(Label("Label12").text(), QStringLiteral("a=   2.000"));
  EXPECT_TRUE(CurveAt(1.5, 2 * 2.25));
  EXPECT_FALSE(state().drawing);
}

}  // namespace
}  // namespace grafyx
