#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/data_window.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/series_window.h"

namespace grafyx::e2e {

namespace {

class KeyboardAlone : public ProgramRun {};

// The first lesson without a mouse, on a real desktop: choose the mode, type the
// function, set the domain, draw, stop a drawing half-way, and list the values.
TEST_F(KeyboardAlone, TheFirstLesson) {
  AppState& s = program().state();
  const bool ran = Run([&] {
    ASSERT_TRUE(BringToFront(*program().mainMenu()));  // the desktop gives it the keyboard
    Press(Qt::Key_1, Qt::AltModifier);                 // a button's key clicks it a moment later
    ASSERT_TRUE(WaitUntil([&] { return program().graphWindow()->isVisible(); }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));

    answers->Expect("the function editor", [](QWidget&) {
      Type(QStringLiteral("x^2-3"));
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && s.funcText == "x^2-3"; }));

    answers->Expect("the domain", [](QWidget&) {
      Type(QStringLiteral("-4"));
      Press(Qt::Key_Tab);
      Type(QStringLiteral("4"));
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_E, Qt::AltModifier);
    Press(Qt::Key_D);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
    EXPECT_EQ(s.domainStart, -4);
    EXPECT_EQ(s.domainEnd, 4);

    // Enter draws; Escape, pressed while the curve is being drawn, stops it. The drawing
    // runs inside the key's command, letting events run, so the Escape is set out first.
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));
    bool escapedMidDraw = false;
    ActWhen(
        *program().graphWindow(), [&]() -> bool { return s.drawing; },
        [&] {
          escapedMidDraw = s.drawing;
          Press(Qt::Key_Escape);
        });
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !s.drawing && escapedMidDraw; }));
    EXPECT_LT(program().functionValues()->Lines().size(), 81) << "the drawing ran to its end";

    program().drawSession().SetPace(0);  // the second drawing need not be watched point by point
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return !s.drawing; }));

    Press(Qt::Key_F, Qt::AltModifier);
    Press(Qt::Key_L);
    ASSERT_TRUE(WaitInFront(*program().functionValues())) << "the listing takes the keyboard";
  });
  ASSERT_TRUE(ran);
  const QStringList rows = program().functionValues()->Lines();
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_TRUE(rows.first().contains(QStringLiteral("-4.000"))) << rows.first().toStdString();
  EXPECT_EQ(rows.last().simplified().toStdString(), "4.000 13.0000");
}

// A data file a spreadsheet wrote (a byte-order mark, a blank line) opened through the
// real file dialog: every number reaches the table.
TEST_F(KeyboardAlone, ADataFileOpensThroughTheFileDialog) {
  const QString path = PathOf(QStringLiteral("measured.txt"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "\xEF\xBB\xBF"
        "1 2\r\n\r\n3 4\r\n5 6\r\n");
  }
  const bool ran = Run([&] {
    OpenDataTable();
    answers->Expect("Open", OpenFile(path));
    ChooseMenuItem(*program().dataWindow(), {"File1", "Open1"});
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && Cell(1, 3) != ""; }));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(Cell(1, 1), "      1.0000");
  EXPECT_EQ(Cell(2, 2), "      4.0000");
  EXPECT_EQ(Cell(2, 3), "      6.0000");
  EXPECT_EQ(program().table().rowsUsed, 3);
}

// Enter in the series window, which stays above the graph window, belongs to the series
// window: it does not press Draw in the graph behind it.
TEST_F(KeyboardAlone, EnterInTheSeriesWindowDrawsNothingBehindIt) {
  AppState& s = program().state();
  const bool ran = Run([&] {
    ASSERT_TRUE(BringToFront(*program().mainMenu()));
    Press(Qt::Key_1, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return program().graphWindow()->isVisible(); }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));
    Press(Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return program().seriesWindow()->isVisible(); }));
    ASSERT_TRUE(WaitInFront(*program().seriesWindow()));
    Press(Qt::Key_Return);
    QTest::qWait(300);
  });
  ASSERT_TRUE(ran);
  EXPECT_FALSE(s.graphDrawn);
  EXPECT_FALSE(s.drawing);
}

}  // namespace

}  // namespace grafyx::e2e
