#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "graph/viewport.h"
#include "platform/color.h"
#include "windows/data_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx::e2e {

namespace {

class DrawingCommands : public ProgramRun {};

// Whether a pixel within `reach` of `at` on the picture has the colour.
bool ColourNear(const QImage& picture, Point at, int reach, Color colour) {
  for (int y = at.y - reach; y <= at.y + reach; ++y) {
    for (int x = at.x - reach; x <= at.x + reach; ++x) {
      if (picture.valid(x, y) && picture.pixelColor(x, y) == ToQColor(colour)) return true;
    }
  }
  return false;
}

// A menu command given while the curve is being drawn stops the drawing and runs once
// it has stopped: its dialog never comes up over a drawing that still runs.
TEST_F(DrawingCommands, AMenuCommandMidDrawRunsOnceTheDrawingHasStopped) {
  AppState& s = program().state();
  bool drawingAtKey = false;
  bool drawingAtDialog = true;
  const bool ran = Run([&] {
    ASSERT_TRUE(BringToFront(*program().mainMenu()));
    Press(Qt::Key_1, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return program().graphWindow()->isVisible(); }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));

    answers->Expect("the function editor", [&](QWidget&) {
      drawingAtDialog = s.drawing;
      Type(QStringLiteral("x^2"));
      Press(Qt::Key_Return);
    });
    // The drawing runs inside Enter's command, letting events run: the key for the
    // function editor is set out first, to come while the curve is drawn.
    ActWhen(
        *program().graphWindow(), [&]() -> bool { return s.drawing; },
        [&] {
          drawingAtKey = s.drawing;
          Press(Qt::Key_N, Qt::AltModifier);
        });
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && s.funcText == "x^2"; }));
  });
  ASSERT_TRUE(ran);
  EXPECT_TRUE(drawingAtKey) << "the key came while the curve was drawn";
  EXPECT_FALSE(drawingAtDialog) << "the editor came up while the drawing still ran";
  EXPECT_FALSE(s.drawing);
}

// Rows typed into the data window are plotted: Plot Your Data asks the real question
// whether to save them first, No goes back to the graph, and Plot Data draws the points.
TEST_F(DrawingCommands, TypedRowsArePlottedFromTheGraphWindow) {
  AppState& s = program().state();
  const bool ran = Run([&] {
    OpenDataTable();
    TypeIntoCell(1, 1, QStringLiteral("1"));
    TypeIntoCell(2, 1, QStringLiteral("2"));
    TypeIntoCell(1, 2, QStringLiteral("3"));
    TypeIntoCell(2, 2, QStringLiteral("-1"));
    answers->Expect("the question whether to save the rows for plotting", [](QWidget& box) {
      EXPECT_TRUE(DialogText(box).contains(QStringLiteral("for plotting?")))
          << DialogText(box).toStdString();
      ClickButton(box, QStringLiteral("No"));
    });
    auto* plot = program().dataWindow()->findChild<QPushButton*>(QStringLiteral("CloseToPlot"));
    ASSERT_NE(plot, nullptr);
    Click(*plot);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));

    program().drawSession().SetPace(0);
    ChooseMenuItem(*program().graphWindow(), {"PlotData1"});
    auto pointShown = [&](double x, double y) {
      return ColourNear(program().graphWindow()->GraphImage().Image(), WorldToImage(s, x, y), 8,
                        s.fontColor);
    };
    ASSERT_TRUE(WaitUntil([&] { return !s.drawing && pointShown(3, -1); }))
        << "the second row's point is drawn";
    EXPECT_TRUE(pointShown(1, 2));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(Cell(2, 2), "     -1.0000");
  EXPECT_FALSE(program().dataWindow()->isVisible());
}

}  // namespace

}  // namespace grafyx::e2e
