/*
 * Runs whole drawing commands through the graph screen and checks their results on the graph
 * image, the function-values listing and the shared state. Tests choose a mode and enter a
 * function, either through a queued editor answer or by writing state().funcText, then draw with
 * the slider at 3. Pixel checks map world points through WorldToImage and compare the result with
 * graphColor or backColor. For slow cases the slider is set to 0 and a QTimer::singleShot delivers
 * Cancel Draw through the event loop while the trace runs. Other tests cover the editor's error
 * form, overflow, a step too small for the range, vertical and ray lines, previous functions and
 * the listing heading.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "graph/viewport.h"
#include "support/gui_fixture.h"
#include "windows/entry_dialog.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/image_view.h"
#include "windows/main_menu_window.h"
#include "windows/previous_functions_dialog.h"

namespace grafyx {
namespace {

class Drawing : public GuiTest {
 protected:
  // Turns a mode number into the character ClickChoice takes, e.g. Choose(5) clicks '5'.
  void Choose(int mode) { ClickChoice(static_cast<char>('0' + mode)); }
  void EnterFunction(const QString& text) {
    ui.AnswerDialog([text](QDialog& d) {
      SetEditText(d, "Edit1", text);
      return ModalResult::Ok;
    });
    Item("Function1").trigger();
  }
  void Draw() {
    Child<QSlider>("TrackBar1").setValue(3);  // Fast
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  // Reads the pixel under a world point on the current axes. For example (1.5, 2.25) is a point
  // the curve x^2 must have marked.
  Color ImagePixelAt(double x, double y) {
    const Point p = WorldToImage(state(), x, y);
    return screen().GraphImage().Pixel(p.x, p.y);
  }
};

TEST_F(Drawing, FunctionThenDrawTracesTheParabolaAndListsItsRows) {
  Choose(1);
  EnterFunction(QStringLiteral("x^2"));
  EXPECT_EQ(Label("Label1").text(), QStringLiteral("Y= x^2"));
  Draw();
  for (double x : {-2.0, -1.0, 0.5, 1.5, 2.2}) {
    EXPECT_EQ(ImagePixelAt(x, x * x), state().graphColor) << "x = " << x;
  }
  const QStringList rows = program().functionValues()->Lines();
  // From -5 to 5 by 0.1 there are 10 / 0.1 + 1 = 101 rows, both ends included.
  ASSERT_EQ(rows.size(), 101);  // -5 .. 5 by 0.1
  // Rows are fixed-width, with x to three decimals and F(x) to four. At x = -5 the parabola gives
  // 25.
  EXPECT_EQ(rows.front(), QStringLiteral("    -5.000      25.0000"));
  EXPECT_EQ(rows.back(), QStringLiteral("     5.000      25.0000"));
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
  EXPECT_FALSE(state().drawing);
  EXPECT_EQ(state().funcHistory[0].text, "x^2");
  EXPECT_TRUE(state().graphDrawn);
  // graphBitmap is the graph snapshot kept in state. The point (1, 1) lies on x^2, so the snapshot
  // must have the curve colour there.
  EXPECT_EQ(state().graphBitmap.Pixel(WorldToImage(state(), 1, 1).x, WorldToImage(state(), 1, 1).y),
            state().graphColor)
      << "the snapshot holds the curve";
}

TEST_F(Drawing, ASyntaxErrorReopensTheEditorInItsErrorForm) {
  Choose(1);
  EnterFunction(QStringLiteral("x+*2"));
  QString prompt;
  // This second answer is for the editor that the draw reopens on the bad text x+*2. The first
  // answer was used by EnterFunction.
  ui.AnswerDialog([&prompt](QDialog& d) {
    prompt = d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    SetEditText(d, "Edit1", QStringLiteral("x+2"));
    return ModalResult::Ok;
  });
  Draw();
  EXPECT_EQ(prompt, QStringLiteral("ERROR...Check your Function"));
  EXPECT_EQ(state().funcText, "x+2");
  EXPECT_EQ(Label("Label1").text(), QStringLiteral("Y= x+2"));
  // funcHistory[0] still holds "0" after this draw: neither x+*2 nor the mended x+2 has reached
  // it.
  EXPECT_EQ(state().funcHistory[0].text, "0") << "the failed function is not recorded";
}

TEST_F(Drawing, CancelDrawStopsATraceMidway) {
  Choose(1);
  state().funcText = "x";
  program().drawSession().SetPace(0);
  // Cancel Draw is pressed from within the trace, as the event pump delivers it.
  int rows = 0;
  // rows works as a flag. It becomes 1 only if the Cancel Draw click actually arrives while the
  // trace runs.
  QObject::connect(&Child<QPushButton>("DrawBtn"), &QPushButton::clicked, [&] { rows = 1; });
  Child<QSlider>("TrackBar1").setValue(0);  // slow enough for the pump to run at every step
  // 200 ms in, the event pump runs this click inside the trace. The Draw2Btn click below returns
  // once the trace has unwound, so the checks see the stopped state.
  QTimer::singleShot(200, [&] { Child<QPushButton>("DrawBtn").click(); });
  Child<QPushButton>("Draw2Btn").click();
  EXPECT_EQ(rows, 1);
  const QStringList listed = program().functionValues()->Lines();
  // Fewer than 60 of the 101 rows shows the trace stopped early, and more than 1 shows it had
  // started.
  EXPECT_LT(listed.size(), 60);
  EXPECT_GT(listed.size(), 1);
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
}

TEST_F(Drawing, AnOverflowAbandonsTheDrawWithTheErrorBoxAndTheProgramGoesOn) {
  Choose(1);
  // For any x other than 0 the product goes past the double range, so the first point at x = -5
  // already overflows.
  state().funcText = "x*1E300*1E300";
  Draw();
  // The last logged entry must be the error box the overflow raised, with nothing after it.
  EXPECT_EQ(ui.log.back(), "error Floating point overflow");
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
  // The second draw shows the program still works after the abandoned one.
  state().funcText = "x";
  Draw();
  EXPECT_EQ(ImagePixelAt(1, 1), state().graphColor) << "the next command works";
}

// Beside -1E300 the corrected step of 0.125 no longer moves x: the trace stops at once
// and says why, instead of stepping on the spot until Cancel Draw.
TEST_F(Drawing, AStepTooSmallForTheRangeEndsTheDrawWithAMessage) {
  Choose(1);
  EnterFunction(QStringLiteral("x"));
  ui.AnswerDialog([](QDialog& d) {
    SetEditText(d, "Edit1", QStringLiteral("-1E300"));
    SetEditText(d, "Edit2", QStringLiteral("1E300"));
    return ModalResult::Ok;
  });
  Item("ChangeAxes1").trigger();
  // Near 1E300 the gap between neighbouring doubles is far larger than 0.125, so -1E300 + 0.125
  // rounds back to -1E300.
  ASSERT_EQ(state().stepSize, 0.125);
  // Cancel Draw after a while, so that a trace stepping on the spot ends all the same.
  bool cancelled = false;
  // The timer is parented to the screen and only acts if a trace is still running after 3 s. In
  // that case cancelled becomes true, which shows the step check did not end the trace.
  QTimer::singleShot(3000, &screen(), [&] {
    if (!state().drawing) return;
    cancelled = true;
    Child<QPushButton>("DrawBtn").click();
  });
  Draw();
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(ui.Messages(),
            std::vector<std::string>{"The step 0.125 is too small for the range -1E300 to 1E300."});
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
  EXPECT_EQ(state().funcHistory[0].text, "x") << "the function itself was fine";
}

// Cancel Draw during an integration draw stops it there: no chord from (a, f(a)) to
// (b, f(b)) across the graph, no shapes shaded under the curve, no curve traced again.
TEST_F(Drawing, CancelDrawInIntegrationModeStopsThere) {
  // Mode 5 is the integration mode. With the slider at 0, the Cancel Draw click at 200 ms lands
  // midway through the trace.
  Choose(5);
  state().funcText = "sin(x)";
  Child<QSlider>("TrackBar1").setValue(0);  // slow enough for the pump to run at every step
  QTimer::singleShot(200, [this] { Child<QPushButton>("DrawBtn").click(); });
  Child<QPushButton>("Draw2Btn").click();
  ASSERT_FALSE(state().drawing);
  ASSERT_LT(program().functionValues()->Lines().size(), 60) << "the trace stopped midway";

  const double a = state().domainStart, b = state().domainEnd;
  // This is the straight line from (a, sin a) to (b, sin b) that a stopped trace must not draw. It
  // is sampled at four x values.
  const auto chord = [&](double x) {
    return std::sin(a) + (std::sin(b) - std::sin(a)) * (x - a) / (b - a);
  };
  for (const double x : {1.5, 2.0, 2.5, 3.0}) {
    EXPECT_NE(ImagePixelAt(x, chord(x)), state().graphColor) << "the chord at x = " << x;
  }
  // Above the axis, right of the stopped trace: the shapes' outlines and the curve
  // traced again would be there.
  const Point topLeft = WorldToImage(state(), 0.5, 1.2);
  const Point bottomRight = WorldToImage(state(), 3.0, 0.3);
  int marked = 0;
  for (int y = topLeft.y; y <= bottomRight.y; ++y) {
    for (int x = topLeft.x; x <= bottomRight.x; ++x) {
      if (screen().GraphImage().Pixel(x, y) != state().backColor) ++marked;
    }
  }
  EXPECT_EQ(marked, 0) << "no shapes shaded, no curve traced again";
  EXPECT_EQ(state().drawDelay, 40) << "the pace is the default afterwards, as after a draw";
}

TEST_F(Drawing, IntegrationModeLeavesTheDefaultDelayWhateverTheSpeed) {
  Choose(5);
  state().funcText = "x";
  Draw();
  // drawDelay is 40 here even though the slider was at 3.
  EXPECT_EQ(state().drawDelay, 40);
}

TEST_F(Drawing, VerticalLineAtTwoAndAgainAtTheLastPlace) {
  Choose(1);
  ui.AnswerDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vertical Line"));
    SetEditText(d, "Edit1", QStringLiteral("2"));
    return ModalResult::Ok;
  });
  Item("Vert1").trigger();
  EXPECT_EQ(state().verticalLineX, 2.0);
  for (double y : {-4.5, 0.3, 4.5}) EXPECT_EQ(ImagePixelAt(2, y), state().graphColor);
  // The second Vert1 opens with an empty field. Accepting it keeps verticalLineX at 2, so the line
  // is drawn again at its last place.
  ui.AnswerDialog([](QDialog& d) {
    EXPECT_TRUE(EditText(d, "Edit1").isEmpty());
    return ModalResult::Ok;
  });
  Item("Vert1").trigger();
  EXPECT_EQ(state().verticalLineX, 2.0);
}

TEST_F(Drawing, RayTowardsTheUpperRightCorner) {
  Choose(2);
  ui.AnswerDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ray Line"));
    SetEditText(d, "Edit1", QStringLiteral("p/4"));
    return ModalResult::Ok;
  });
  // This second answer only measures the layout and then cancels, so it draws nothing. The field
  // must start at or beyond x = 52 to clear the whole prompt.
  ui.AnswerDialog([](QDialog& d) {
    const auto& entry = ChildOf<QLineEdit>(d, "Edit1");
    const auto& prompt = ChildOf<QLabel>(d, "Label2");
    // The field stands right of the whole prompt and inside the dialog.
    EXPECT_GE(entry.x(), 52);
    EXPECT_LE(entry.geometry().right(), d.width());
    EXPECT_GE(prompt.width(), QFontMetrics(prompt.font()).horizontalAdvance(prompt.text()));
    return ModalResult::Cancel;
  });
  Item("Ray1").trigger();
  Item("Ray1").trigger();
  // The p/4 ray is checked on the line y = x at x = 1, 2.5 and 4.
  for (double t : {1.0, 2.5, 4.0}) EXPECT_EQ(ImagePixelAt(t, t), state().graphColor) << t;
  // Once the dialog is closed, the shared entry dialog's field is back at x = 24.
  EXPECT_EQ(program().entryDialog()->findChild<QLineEdit*>(QStringLiteral("Edit1"))->x(), 24);

  Choose(2);
  ui.AnswerDialog([](QDialog& d) {
    SetEditText(d, "Edit1", QStringLiteral("1/0"));
    return ModalResult::Ok;
  });
  Item("Ray1").trigger();
  // With 1/0 no ray is drawn, so the pixels the p/4 ray marked are clear after the mode is chosen
  // again.
  for (double t : {1.0, 2.5, 4.0}) EXPECT_NE(ImagePixelAt(t, t), state().graphColor) << t;
}

TEST_F(Drawing, PreviousFunctionsListsAndRestoresAnEntry) {
  Choose(1);
  program().drawSession().SetPace(0);
  // Each draw with newFunction set adds an entry. This leaves x^3 newest at Label1 and x oldest at
  // Label5.
  for (const char* f : {"x", "x^2", "x^3"}) {
    state().funcText = f;
    state().newFunction = true;
    Child<QPushButton>("Draw2Btn").click();
  }
  ui.AnswerDialog([](QDialog& d) {
    EXPECT_EQ(ChildOf<QLabel>(d, "Label1").text(), QStringLiteral("x^3"));
    EXPECT_EQ(ChildOf<QLabel>(d, "Label5").text(), QStringLiteral("x"));
    EXPECT_TRUE(ChildOf<QRadioButton>(d, "RadioButton1").isChecked());
    // RadioButton3 picks x. Restoring it moves x to funcHistory[0] and pushes x^3 to index 1.
    ChildOf<QRadioButton>(d, "RadioButton3").click();
    return ModalResult::Ok;
  });
  Item("PreviousFunctions1").trigger();
  EXPECT_EQ(state().funcText, "x");
  EXPECT_EQ(Label("Label1").text(), QStringLiteral("Y= x"));
  EXPECT_EQ(state().funcHistory[0].text, "x");
  EXPECT_EQ(state().funcHistory[1].text, "x^3");
}

TEST_F(Drawing, ListingWindowHeadingFollowsTheMode) {
  const std::pair<int, const char*> cases[] = {
      {1, "         x             F(x)"},
      {2, "         t             R(t)"},
      {3, "         t             X(t)           Y(t)"},
  };
  for (const auto& [mode, heading] : cases) {
    Choose(mode);
    Item("ListFunctionvalues1").trigger();
    EXPECT_TRUE(program().functionValues()->isVisible());
    EXPECT_EQ(program().functionValues()->windowTitle(), QStringLiteral("Function Values "));
    EXPECT_EQ(ChildOf<QLabel>(*program().functionValues(), "Label1").text().toStdString(), heading);
  }
}

}  // namespace
}  // namespace grafyx
