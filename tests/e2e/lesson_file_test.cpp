#include "output/lesson_file.h"

#include <QFile>
#include <QWidget>
#include <array>

#include "app/command_line.h"
#include "app/lesson_commands.h"
#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx::e2e {

namespace {

class LessonFiles : public ProgramRun {};

// Save Lesson through Qt's own dialog: a name typed without an ending gets ".grafyx", and
// the file holds the lesson on the screen.
TEST_F(LessonFiles, SaveLessonGivesABareNameTheLessonEnding) {
  const bool ran = Run([&] {
    ChooseOnMainMenu('2');
    ASSERT_TRUE(WaitUntil([&] { return program().graphWindow()->isVisible(); }));
    program().state().funcText = "2*sin(3*t)";
    answers->Expect("Save Lesson", SaveAs(PathOf(QStringLiteral("rose"))));
    ChooseMenuItem(*program().graphWindow(), {"File1", "SaveLesson1"});
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(FilesInFolder(), "rose.grafyx");
  const LessonReading read = ReadLessonFile(PathOf(QStringLiteral("rose.grafyx")));
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_EQ(read.lesson.mode, PlotMode::kPolar);
  EXPECT_EQ(read.lesson.funcText, "2*sin(3*t)");
}

// `grafyx rose.grafyx`: the lesson named on the command line opens at start-up in its mode
// and is drawn, as main() hands it on.
TEST_F(LessonFiles, ALessonNamedOnTheCommandLineOpensAndDraws) {
  Lesson rose;
  rose.mode = PlotMode::kPolar;
  rose.funcText = "3*sin(3*t)";
  rose.graphColor = 0x800080;
  rose.stepSize = 0.02;
  const QString path = PathOf(QStringLiteral("rose.grafyx"));
  ASSERT_EQ(WriteLessonFile(path, rose), "");
  const QByteArray argument = QFile::encodeName(path);
  const std::array<const char*, 2> argv = {"grafyx", argument.constData()};
  const std::optional<std::string> named = LessonArgument(2, argv.data());
  ASSERT_TRUE(named.has_value());

  AppState& s = program().state();
  const bool ran = Run([&] {
    program().OpenLessonAtStart(QFile::decodeName(named->c_str()));
    ASSERT_TRUE(WaitUntil([&] { return s.graphDrawn && !s.drawing; }));
    EXPECT_TRUE(WaitInFront(*program().graphWindow()));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(s.plotMode, PlotMode::kPolar);
  EXPECT_EQ(s.funcText, "3*sin(3*t)");
  EXPECT_EQ(program().graphWindow()->windowTitle(),
            QString::fromUtf8(ModeCaption(PlotMode::kPolar)));
  const QImage graph = program().graphWindow()->GraphImage().Image();
  bool curveDrawn = false;
  for (int y = 0; y < graph.height() && !curveDrawn; ++y) {
    for (int x = 0; x < graph.width() && !curveDrawn; ++x) {
      curveDrawn = graph.pixelColor(x, y) == ToQColor(rose.graphColor);
    }
  }
  EXPECT_TRUE(curveDrawn) << "the rose is drawn in its colour";
}

// Open Lesson on the main menu with the keyboard alone (Alt+L), through Qt's own open
// dialog: the lesson opens in its mode and is drawn.
TEST_F(LessonFiles, OpenLessonOnTheMainMenuWithTheKeyboard) {
  Lesson sine;
  sine.mode = PlotMode::kIntegration;
  sine.funcText = "sin(x)";
  sine.domainStart = 0;
  sine.domainEnd = 3;
  const QString path = PathOf(QStringLiteral("sine.grafyx"));
  ASSERT_EQ(WriteLessonFile(path, sine), "");
  AppState& s = program().state();
  const bool ran = Run([&] {
    ASSERT_TRUE(BringToFront(*program().mainMenu()));
    answers->Expect("Open Lesson", OpenFile(path));
    Press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && s.graphDrawn && !s.drawing; }));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(s.plotMode, PlotMode::kIntegration);
  EXPECT_EQ(s.funcText, "sin(x)");
  EXPECT_TRUE(program().graphWindow()->isVisible());
}

// A file that is no lesson gets the real message box and changes nothing: the main menu
// stays, and no mode is chosen.
TEST_F(LessonFiles, AFileThatIsNoLessonIsRefusedWithAMessage) {
  const QString path = PathOf(QStringLiteral("notes.grafyx"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("These are my notes, not a lesson.");
  }
  AppState& s = program().state();
  const PlotMode modeBefore = s.plotMode;
  QString message;
  const bool ran = Run([&] {
    ASSERT_TRUE(BringToFront(*program().mainMenu()));
    answers->Expect("Open Lesson", OpenFile(path));
    answers->Expect("the message that the lesson was not opened", [&message](QWidget& box) {
      message = DialogText(box);
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
  });
  ASSERT_TRUE(ran);
  EXPECT_TRUE(message.startsWith(QStringLiteral("The lesson notes.grafyx was not opened.")))
      << message.toStdString();
  EXPECT_EQ(s.plotMode, modeBefore);
  EXPECT_FALSE(program().graphWindow()->isVisible());
  EXPECT_TRUE(program().mainMenu()->isVisible());
}

}  // namespace

}  // namespace grafyx::e2e
