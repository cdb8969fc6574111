// Commands given while a drawing runs: the trace lets events run, so a command could
// run inside it. Each one stops the drawing first, as Cancel Draw does, and runs once
// the trace has unwound.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/data_table.h"
#include "graph/viewport.h"
#include "output/lesson_file.h"
#include "platform/clock.h"
#include "support/gui_fixture.h"
#include "windows/function_values_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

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
  int Rows() { return static_cast<int>(program().functionValues()->Lines().size()); }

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
  EXPECT_EQ(program().functionValues()->Lines(), QStringList{QString()}) << "no rows after Exit";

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

// A lesson draws as soon as it is opened, inside the Open Lesson command: a Save Lesson
// given meanwhile stops that drawing and its dialog comes once the drawing has unwound.
TEST_F(DrawInterruption, SaveLessonDuringALessonsDrawingComesOnceItHasStopped) {
  QTemporaryDir dir;
  Lesson fine;
  fine.funcText = "x/2";
  fine.stepSize = 0.000002;  // millions of points: the drawing runs a long while
  const QString lessonPath = dir.filePath(QStringLiteral("fine.grafyx"));
  ASSERT_EQ(WriteLessonFile(lessonPath, fine), "");
  const QString savedPath = dir.filePath(QStringLiteral("saved.grafyx"));

  bool dialogBeforeTheDrawingUnwound = true;
  QTimer whileItDraws;
  QObject::connect(&whileItDraws, &QTimer::timeout, [&] {
    if (!state().drawing) return;
    whileItDraws.stop();
    drawingWhenGiven = true;
    Item("SaveLesson1").trigger();
    dialogBeforeTheDrawingUnwound =
        std::ranges::count(ui.log, std::string("save Save Lesson")) != 0;
  });
  whileItDraws.start(1);
  ui.AnswerFile(lessonPath);
  ui.AnswerFile(savedPath);
  Item("OpenLesson1").trigger();
  QApplication::processEvents();

  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_FALSE(dialogBeforeTheDrawingUnwound) << "the dialog waits for the drawing to stop";
  EXPECT_EQ(std::ranges::count(ui.log, std::string("save Save Lesson")), 1) << "then it comes";
  EXPECT_TRUE(QFile::exists(savedPath));
  EXPECT_FALSE(state().drawing);
  EXPECT_LT(Rows(), 100000) << "the lesson's drawing stopped";
}

// A command given during Plot Data stops the plot and runs once, after it.
TEST_F(DrawInterruption, ACommandDuringPlotDataRunsOnceAfterThePlotStops) {
  ClickChoice('4');
  Child<QSlider>("TrackBar1").setValue(0);  // slow: a pause at every point
  DataTable& table = program().table();
  table.rowsUsed = 40;
  for (int row = 1; row <= table.rowsUsed; ++row) {
    table.grid.SetCell(1, row, std::to_string(row % 9 - 4));
    table.grid.SetCell(2, row, std::to_string(row % 7 - 3));
  }
  int dialogs = 0;
  bool drawingAtDialog = true;
  ui.AnswerDialog([&](QDialog&) {
    ++dialogs;
    drawingAtDialog = state().drawing;
    return ModalResult::Cancel;
  });
  const std::int64_t started = TickCountMs();
  QTimer::singleShot(150, [this] {
    drawingWhenGiven = state().drawing;
    Item("Function1").trigger();
  });
  Item("PlotData1").trigger();
  QApplication::processEvents();

  EXPECT_TRUE(drawingWhenGiven);
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(drawingAtDialog) << "the editor opens once the plot has stopped";
  EXPECT_LT(TickCountMs() - started, 40 * 80) << "the plot stopped early";
  EXPECT_FALSE(state().drawing);
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
}

// A slider step stopped in the event pump before its trace (by the next value) draws
// nothing of its own: no chord from the first point to the last; the next value draws.
TEST_F(DrawInterruption, ASliderStepStoppedBeforeItsTraceDrawsNoChord) {
  state().funcText = "sin(x)+a";
  Item("Sliders1").trigger();
  ParameterSlidersWindow& sliders = *program().sliders();
  ChildOf<QCheckBox>(sliders, "CheckBox1").setCheckState(Qt::Unchecked);  // curves stay
  QSpinBox& a = ChildOf<QSpinBox>(sliders, "SpinEdit1");
  QTimer::singleShot(0, [this, &a] {
    drawingWhenGiven = state().drawing;
    a.setValue(2);
  });
  a.setValue(1);
  QApplication::processEvents();

  EXPECT_TRUE(drawingWhenGiven);
  const double from = state().domainStart, to = state().domainEnd;
  const auto chord = [&](double x) {
    return 1 + std::sin(from) + (std::sin(to) - std::sin(from)) * (x - from) / (to - from);
  };
  const auto curveAt = [this](double x, double y) {
    const Point p = WorldToImage(state(), x, y);
    return screen().GraphImage().Pixel(p.x, p.y) == state().graphColor;
  };
  for (const double x : {1.5, 2.0, 2.5, 3.0}) {
    EXPECT_FALSE(curveAt(x, chord(x))) << "the chord at x = " << x;
    EXPECT_TRUE(curveAt(x, 2 + std::sin(x))) << "the next value's curve at x = " << x;
  }
  EXPECT_EQ(state().paramValue[0], 2.0);
  EXPECT_FALSE(state().drawing);
}

// The Edit menu keeps both separators that stand together around its hidden items.
}  // namespace
}  // namespace grafyx
