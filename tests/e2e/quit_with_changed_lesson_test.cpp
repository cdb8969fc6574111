#include <QDir>
#include <QWidget>
#include <string>
#include <vector>

#include "app/lesson_commands.h"
#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "output/lesson_file.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx::e2e {

namespace {

enum class LessonQuitBy { QuitChoice, CloseBox };

struct LessonQuitCase {
  const char* name;
  LessonQuitBy by;
  Qt::Key key;         // the key that answers the question, or none for a click
  const char* button;  // the button clicked otherwise
  bool saves;
  bool ends;
};

void PrintTo(const LessonQuitCase& c, std::ostream* out) {
  *out << c.name;
}

class QuitWithChangedLesson : public ProgramRun,
                              public ::testing::WithParamInterface<LessonQuitCase> {
 protected:
  // Opens the lesson of y = x^2 at `path` and waits until it is drawn; false when it was
  // not.
  bool OpenParabola(const QString& path) {
    Lesson parabola;
    parabola.funcText = "x^2";
    const QString written = WriteLessonFile(path, parabola);
    EXPECT_EQ(written, "");
    if (!written.isEmpty()) return false;
    AppState& s = program().state();
    program().OpenLessonAtStart(path);
    const bool drawn = WaitUntil([&] { return s.graphDrawn && !s.drawing; });
    EXPECT_TRUE(drawn);
    return drawn;
  }
};

// The real question box at Quit and at the main menu's close box: Enter and Yes save the
// changed lesson over its file, No ends without saving it, Cancel and Escape go on.
TEST_P(QuitWithChangedLesson, AsksToSaveTheLesson) {
  const LessonQuitCase c = GetParam();
  const QString path = PathOf(QStringLiteral("parabola.grafyx"));
  const bool ran = Run([&] {
    ASSERT_TRUE(OpenParabola(path));
    program().state().funcText = "x^3";
    answers->Expect("the lesson's save question", [&](QWidget& box) {
      EXPECT_EQ(
          DialogText(box),
          QStringLiteral("Save the changes to the lesson %1?").arg(QDir::toNativeSeparators(path)));
      if (c.key != Qt::Key_unknown) {
        Press(c.key);
      } else {
        ClickButton(box, QString::fromUtf8(c.button));
      }
    });
    MainMenuWindow& menu = *program().mainMenu();
    ASSERT_TRUE(BringToFront(menu));
    if (c.by == LessonQuitBy::QuitChoice) {
      ChooseOnMainMenu('6');
    } else {
      CloseByWindowManager(menu);
    }
    WaitUntil([&] { return answers->AllGiven() && (!c.ends || !menu.isVisible()); });
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(Ended(), c.ends);
  EXPECT_EQ(FilesInFolder(), "parabola.grafyx");
  const LessonReading read = ReadLessonFile(path);
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_EQ(read.lesson.funcText, c.saves ? "x^3" : "x^2");
  if (!c.ends) {
    EXPECT_TRUE(program().mainMenu()->isVisible());
    EXPECT_EQ(program().state().funcText, "x^3");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuitWithChangedLesson,
    ::testing::Values(
        LessonQuitCase{"QuitChoiceEnter", LessonQuitBy::QuitChoice, Qt::Key_Return, "", true, true},
        LessonQuitCase{"QuitChoiceNo", LessonQuitBy::QuitChoice, Qt::Key_unknown, "No", false,
                       true},
        LessonQuitCase{"QuitChoiceCancel", LessonQuitBy::QuitChoice, Qt::Key_unknown, "Cancel",
                       false, false},
        LessonQuitCase{"CloseBoxYes", LessonQuitBy::CloseBox, Qt::Key_unknown, "Yes", true, true},
        LessonQuitCase{"CloseBoxEscape", LessonQuitBy::CloseBox, Qt::Key_Escape, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With typed-in data as well, the lesson is asked about first and the data table's own
// question follows; Cancel to that keeps both the table and the changed lesson.
TEST_F(QuitWithChangedLesson, TheLessonComesBeforeTheTable) {
  const QString path = PathOf(QStringLiteral("parabola.grafyx"));
  std::vector<std::string> asked;
  const bool ran = Run([&] {
    OpenDataTable();
    TypeIntoCell(1, 1, QStringLiteral("42"));
    ASSERT_TRUE(OpenParabola(path));
    program().state().funcText = "x^3";
    answers->Expect("the lesson's save question", [&](QWidget& box) {
      asked.push_back("lesson: " + DialogText(box).toStdString());
      ClickButton(box, QStringLiteral("No"));
    });
    answers->Expect("the data table's save question", [&](QWidget& dialog) {
      asked.push_back("table: " + dialog.objectName().toStdString());
      ClickButton(dialog, QStringLiteral("Cancel"));
    });
    MainMenuWindow& menu = *program().mainMenu();
    ASSERT_TRUE(BringToFront(menu));
    CloseByWindowManager(menu);
    WaitUntil([&] { return answers->AllGiven(); });
  });
  ASSERT_TRUE(ran);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(asked, (std::vector<std::string>{"lesson: Save the changes to the lesson " +
                                                 QDir::toNativeSeparators(path).toStdString() + "?",
                                             "table: File1Dlg"}));
  EXPECT_EQ(Cell(1, 1), "     42.0000");
  EXPECT_EQ(program().state().funcText, "x^3");
}

// Another Grafyx wrote the lesson's file since it was opened here: after Qt's own question
// whether to replace the file, the program's real question box comes before Save Lesson
// writes over it, and Enter keeps the other program's file.
TEST_F(QuitWithChangedLesson, SaveLessonOverAFileChangedOnDiskAsksWithNoAsDefault) {
  const QString path = PathOf(QStringLiteral("parabola.grafyx"));
  Lesson theirs;
  theirs.funcText = "cos(x)";
  const bool ran = Run([&] {
    ASSERT_TRUE(OpenParabola(path));
    ASSERT_EQ(WriteLessonFile(path, theirs), "");
    answers->Expect("Save Lesson", SaveAs(path));
    answers->Expect("Qt's question whether to replace the file",
                    [](QWidget& box) { ClickButton(box, QStringLiteral("Yes")); });
    answers->Expect("the question whether to save over the changed file", [&](QWidget& box) {
      EXPECT_EQ(DialogText(box),
                QStringLiteral("The file %1 was changed by another program since it was "
                               "opened here. Save over it anyway?")
                    .arg(QDir::toNativeSeparators(path)));
      Press(Qt::Key_Return);
    });
    ChooseMenuItem(*program().graphWindow(), {"File1", "SaveLesson1"});
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(ReadLessonFile(path).lesson.funcText, "cos(x)");
}

}  // namespace

}  // namespace grafyx::e2e
