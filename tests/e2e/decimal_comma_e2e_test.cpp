#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "platform/number_format.h"
#include "state/app_state.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx::e2e {

namespace {

// A class on a machine set to the system's own language types numbers as that language
// writes them. The suite runs once as the test machine is set and once under
// LANG=de_DE.UTF-8 (see CMakeLists.txt): a decimal comma reads as the point where the
// system writes one, and elsewhere it is refused aloud.
class DecimalComma : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    // The run under LANG=de_DE.UTF-8 must see the comma, or it checks nothing new.
    const QByteArray all = qgetenv("LC_ALL");
    if ((all.isEmpty() ? qgetenv("LANG") : all).startsWith("de_DE")) {
      ASSERT_TRUE(SystemWritesAComma()) << "de_DE.UTF-8 is missing: run scripts/setup.sh";
    }
  }

  static bool SystemWritesAComma() { return LocalDecimalSeparator() == ','; }

  // False when the graph window did not come up in front.
  bool OpenGraphWindow() {
    const bool menuInFront = BringToFront(*program().mainMenu());
    EXPECT_TRUE(menuInFront);
    if (!menuInFront) return false;
    Press(Qt::Key_1, Qt::AltModifier);
    const bool shown = WaitUntil([&] { return program().graphWindow()->isVisible(); });
    EXPECT_TRUE(shown);
    if (!shown) return false;
    const bool inFront = WaitInFront(*program().graphWindow());
    EXPECT_TRUE(inFront);
    return inFront;
  }
};

QString HeadingOf(const QWidget& dialog) {
  const auto* heading = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
  return heading == nullptr ? QString() : heading->text();
}

TEST_F(DecimalComma, TheFunctionEditorAndTheNewtonStartReadItAsTheSystemWritesNumbers) {
  AppState& s = program().state();
  const bool comma = SystemWritesAComma();
  QString editorAgain;
  QString firstRow;
  QString message;
  QString startAgain;
  const bool ran = Run([&] {
    ASSERT_TRUE(OpenGraphWindow());

    answers->Expect("the function editor", [](QWidget&) {
      Type(QStringLiteral("x*1,5"));
      Press(Qt::Key_Return);
    });
    if (!comma) {
      answers->Expect("the function editor again", [&](QWidget& d) {
        editorAgain = HeadingOf(d);
        Press(Qt::Key_Escape);
      });
    }
    Press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
    ASSERT_TRUE(WaitInFront(*program().graphWindow()));

    answers->Expect("the Newton start", [](QWidget&) {
      Type(QStringLiteral("1,5"));
      Press(Qt::Key_Return);
    });
    if (comma) {
      answers->Expect("the iterations", [&](QWidget& d) {
        const auto* rows = d.findChild<QPlainTextEdit*>(QStringLiteral("Values"));
        if (rows != nullptr) firstRow = rows->toPlainText().section(QLatin1Char('\n'), 0, 0);
        Press(Qt::Key_Escape);
      });
    } else {
      answers->Expect("the message", [&](QWidget& box) {
        message = DialogText(box);
        Press(Qt::Key_Return);
      });
      answers->Expect("the Newton start again", [&](QWidget& d) {
        const auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        if (edit != nullptr) startAgain = edit->text();
        Press(Qt::Key_Escape);
      });
    }
    Press(Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
  });
  ASSERT_TRUE(ran);
  if (comma) {
    EXPECT_EQ(s.funcText, "x*1.5");
    EXPECT_EQ(s.rootN, 1) << "no root taken from the digits after the comma";
    EXPECT_EQ(s.newtonStart, 1.5);
    EXPECT_EQ(firstRow, QStringLiteral("       1      1,50000000      2,25000000"));
  } else {
    EXPECT_EQ(editorAgain, QStringLiteral("ERROR...Check your Function"));
    EXPECT_NE(s.funcText, "x*1") << "the digits after the comma were not dropped";
    EXPECT_EQ(s.rootN, 1) << "no root taken from the digits after the comma";
    EXPECT_TRUE(message.contains(QStringLiteral("please enter a number"))) << message.toStdString();
    EXPECT_EQ(startAgain, QStringLiteral("1,5"));
    EXPECT_EQ(s.newtonStart, 0) << "Escape keeps the start";
  }
}

// A slider's Start typed with a decimal comma and left with Tab, with the real focus and
// the real message box: the limit it reads as, or a message and the limit in force.
TEST_F(DecimalComma, ASliderStartLeftWithTab) {
  const bool comma = SystemWritesAComma();
  ParameterSlidersWindow* sliders = nullptr;
  QString message;
  QString fieldAfter;
  const bool ran = Run([&] {
    ASSERT_TRUE(OpenGraphWindow());
    Press(Qt::Key_L, Qt::AltModifier);
    sliders = program().sliders();
    ASSERT_TRUE(WaitUntil([&] { return sliders->isVisible(); }));
    ASSERT_TRUE(BringToFront(*sliders));
    auto* start = sliders->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(start, nullptr);
    Click(*start);
    // The field selects its text once it has the focus, so that typing replaces it.
    ASSERT_TRUE(
        WaitUntil([&] { return start->hasFocus() && start->selectedText() == start->text(); }));
    if (!comma) {
      answers->Expect("the message", [&](QWidget& box) {
        message = DialogText(box);
        Press(Qt::Key_Return);
      });
    }
    Type(QStringLiteral("-1,5"));
    Press(Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && !start->hasFocus(); }));
    fieldAfter = start->text();
  });
  ASSERT_TRUE(ran);
  ASSERT_NE(sliders, nullptr);
  if (comma) {
    EXPECT_EQ(sliders->Minimum(0), -2) << "-1.5, rounded half to even";
    EXPECT_EQ(fieldAfter, QStringLiteral("-1,5"));
  } else {
    EXPECT_TRUE(message.contains(QStringLiteral("Start: please enter a number")))
        << message.toStdString();
    EXPECT_EQ(sliders->Minimum(0), -1) << "the limit the keys on the way set";
    EXPECT_EQ(fieldAfter, QStringLiteral(" -1")) << "the field shows the limit in force";
  }
}

}  // namespace

}  // namespace grafyx::e2e
