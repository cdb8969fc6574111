#include "output/lesson_file.h"

#include <QFile>
#include <QWidget>
#include <array>

#include "app/command_line.h"
#include "app/lesson_commands.h"
#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/graph_window.h"

namespace grafyx::e2e {

namespace {

class LessonFiles : public ProgramRun {};

// Save Lesson through Qt's own dialog: a name typed without an ending gets ".grafyx", and
// the file holds the lesson on the screen.
TEST_F(LessonFiles, SaveLessonGivesABareNameTheLessonEnding) {
  Run([&] {
    ChooseOnMainMenu('2');
    ASSERT_TRUE(WaitUntil([&] { return program->graphWindow->isVisible(); }));
    program->state.funcText = "2*sin(3*t)";
    answers->Expect("Save Lesson", SaveAs(PathOf(QStringLiteral("rose"))));
    ChooseMenuItem(*program->graphWindow, {"File1", "SaveLesson1"});
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
  });
  EXPECT_EQ(FilesInFolder(), "rose.grafyx");
  const LessonReading read = ReadLessonFile(PathOf(QStringLiteral("rose.grafyx")));
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_EQ(read.lesson.mode, kPolar);
  EXPECT_EQ(read.lesson.funcText, "2*sin(3*t)");
}

// `grafyx rose.grafyx`: the lesson named on the command line opens at start-up in its mode
// and is drawn, as main() hands it on.
TEST_F(LessonFiles, ALessonNamedOnTheCommandLineOpensAndDraws) {
  Lesson rose;
  rose.mode = kPolar;
  rose.funcText = "3*sin(3*t)";
  rose.graphColor = 0x800080;
  rose.stepSize = 0.02;
  const QString path = PathOf(QStringLiteral("rose.grafyx"));
  ASSERT_EQ(WriteLessonFile(path, rose), "");
  const QByteArray argument = QFile::encodeName(path);
  const std::array<const char*, 2> argv = {"grafyx", argument.constData()};
  const std::optional<std::string> named = LessonArgument(2, argv.data());
  ASSERT_TRUE(named.has_value());

  AppState& s = program->state;
  Run([&] {
    OpenLessonAtStart(*program, QFile::decodeName(named->c_str()));
    ASSERT_TRUE(WaitUntil([&] { return s.graphDrawn && !s.drawing; }));
    EXPECT_TRUE(WaitInFront(*program->graphWindow));
  });
  EXPECT_EQ(s.plotMode, kPolar);
  EXPECT_EQ(s.funcText, "3*sin(3*t)");
  EXPECT_EQ(program->graphWindow->windowTitle(), QString::fromUtf8(ModeCaption(kPolar)));
  const QImage graph = program->graphWindow->GraphImage().Image();
  bool curveDrawn = false;
  for (int y = 0; y < graph.height() && !curveDrawn; ++y) {
    for (int x = 0; x < graph.width() && !curveDrawn; ++x) {
      curveDrawn = graph.pixelColor(x, y) == ToQColor(rose.graphColor);
    }
  }
  EXPECT_TRUE(curveDrawn) << "the rose is drawn in its colour";
}

}  // namespace

}  // namespace grafyx::e2e
