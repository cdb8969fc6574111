#include <QTimer>
#include <cmath>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "graph/viewport.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx::e2e {

namespace {

class CancelDraw : public ProgramRun {};

// Escape pressed while an integration draw runs stops it where it is: no straight chord
// from (a, f(a)) to (b, f(b)) across the graph, no shapes shaded, no curve traced again.
TEST_F(CancelDraw, EscapeDuringAnIntegrationDrawStopsThere) {
  AppState& s = program().state();
  bool drawingAtEscape = false;
  const bool ran = Run([&] {
    ASSERT_TRUE(BringToFront(*program().mainMenu()));
    Press(Qt::Key_5, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return program().graphWindow()->isVisible(); }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));
    answers->Expect("the function editor", [](QWidget&) {
      Type(QStringLiteral("sin(x)"));
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && s.funcText == "sin(x)"; }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));

    // The drawing runs inside Enter's command: Escape is set out first, to come while
    // the curve is drawn at the ordinary pace.
    QTimer::singleShot(1000, program().graphWindow(), [&] {
      drawingAtEscape = s.drawing;
      Press(Qt::Key_Escape);
    });
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return drawingAtEscape && !s.drawing; }));
  });
  ASSERT_TRUE(ran);
  EXPECT_TRUE(drawingAtEscape) << "Escape came while the curve was drawn";

  auto& image = program().graphWindow()->GraphImage();
  const double a = s.domainStart, b = s.domainEnd;
  for (const double x : {1.5, 2.0, 2.5, 3.0}) {
    const double chord = std::sin(a) + (std::sin(b) - std::sin(a)) * (x - a) / (b - a);
    const Point p = WorldToImage(s, x, chord);
    EXPECT_NE(image.Pixel(p.x, p.y), s.graphColor) << "the chord at x = " << x;
  }
  // Above the axis, right of where the trace stopped: the shapes' outlines and the curve
  // traced again would be there.
  const Point topLeft = WorldToImage(s, 0.5, 1.2);
  const Point bottomRight = WorldToImage(s, 3.0, 0.3);
  int marked = 0;
  for (int y = topLeft.y; y <= bottomRight.y; ++y) {
    for (int x = topLeft.x; x <= bottomRight.x; ++x) {
      if (image.Pixel(x, y) != s.backColor) ++marked;
    }
  }
  EXPECT_EQ(marked, 0) << "no shapes shaded, no curve traced again";
}

}  // namespace

}  // namespace grafyx::e2e
