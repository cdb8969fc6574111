// Commands given while a drawing runs: the trace lets events run, so a command could
// run inside it. Each one stops the drawing first, as Cancel Draw does, and runs once
// the trace has unwound.
#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "graph/viewport.h"
#include "support/gui_fixture.h"
#include "windows/function_values_window.h"
#include "windows/main_menu_window.h"

namespace grafyx {
namespace {

class DrawInterruption : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ClickChoice('1');
    state().funcText = "x/2";
    Child<QSlider>("TrackBar1").setValue(0);  // slow: events run at every step
  }

  // Starts a slow drawing and gives `command` while it runs; returns when all is done.
  void DrawAndMeanwhile(const std::function<void()>& command) {
    QTimer::singleShot(150, [this, command] {
      drawingWhenGiven = state().drawing;
      command();
    });
    Child<QPushButton>("Draw2Btn").click();
    QApplication::processEvents();
  }

  bool CurveAt(double x) {
    const Point p = WorldToImage(state(), x, x / 2);
    return screen().GraphImage().Pixel(p.x, p.y) == state().graphColor;
  }
  int Rows() { return static_cast<int>(program->functionValues()->Lines().size()); }

  bool drawingWhenGiven = false;
};

TEST_F(DrawInterruption, FunctionWaitsForTheDrawingToStop) {
  bool drawingAtDialog = true;
  ui.AnswerDialog([&](QDialog& d) {
    drawingAtDialog = state().drawing;
    SetEditText(d, "Edit1", QStringLiteral("sin(x)"));
    return ModalResult::Ok;
  });
  DrawAndMeanwhile([this] { Item("Function1").trigger(); });
  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_FALSE(drawingAtDialog) << "the editor opens after the trace has stopped";
  EXPECT_EQ(state().funcText, "sin(x)");
  EXPECT_TRUE(CurveAt(-4.8)) << "the start of the curve stays";
  EXPECT_FALSE(CurveAt(4.5)) << "no sin(x) joined to the stopped curve";
  EXPECT_FALSE(state().drawing);
}

TEST_F(DrawInterruption, ClearScreenAndDrawAxesLeaveNoStraySegment) {
  DrawAndMeanwhile([this] { Item("ClearScreen1").trigger(); });
  EXPECT_TRUE(drawingWhenGiven);
  for (double x : {-4.8, 0.5, 4.5}) EXPECT_FALSE(CurveAt(x)) << x;

  DrawAndMeanwhile([this] { Item("DrawAxes1").trigger(); });
  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_FALSE(CurveAt(4.5)) << "the trace did not go on after the axes";
}

TEST_F(DrawInterruption, DrawDuringADrawingStartsItAgain) {
  int clicks = 0;
  DrawAndMeanwhile([&] {
    ++clicks;
    Child<QSlider>("TrackBar1").setValue(3);  // the new drawing at full speed
    Child<QPushButton>("Draw2Btn").click();
  });
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Rows(), 101) << "the second drawing ran whole";
  EXPECT_TRUE(CurveAt(4.5));
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
}

TEST_F(DrawInterruption, ExitAndModeChoicesStopTheDrawingAndNoRowsFollow) {
  DrawAndMeanwhile([this] { Item("Exit1").trigger(); });
  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_FALSE(screen().isVisible());
  EXPECT_EQ(program->functionValues()->Lines(), QStringList{QString()}) << "no rows after Exit";

  ClickChoice('1');
  state().funcText = "x/2";
  Child<QSlider>("TrackBar1").setValue(0);
  DrawAndMeanwhile([this] { ClickChoice('2'); });
  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_EQ(state().plotMode, PlotMode::kPolar);
  EXPECT_FALSE(state().drawing);
  ui.log.clear();
}

TEST_F(DrawInterruption, CancelDrawSpeedAndEscapeWorkDuringTheDrawing) {
  DrawAndMeanwhile([this] {
    Child<QSlider>("TrackBar1").setValue(1);
    EXPECT_EQ(state().drawDelay, 40) << "the speed changes in the middle of a drawing";
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&screen(), &press);
    EXPECT_FALSE(state().drawing) << "Escape cancels as Cancel Draw does";
  });
  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_LT(Rows(), 60);
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
}

// The Edit menu keeps both separators that stand together around its hidden items.
TEST_F(DrawInterruption, EditMenuKeepsBothSeparators) {
  QMenu& edit = ChildOf<QMenu>(screen(), "Edit1");
  int shown = 0;
  for (QAction* action : edit.actions())
    if (action->isSeparator() && !edit.actionGeometry(action).isEmpty()) ++shown;
  EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace grafyx
