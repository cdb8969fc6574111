#include "app/lesson_commands.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "app/graph_output_fixture.h"
#include "graph/tracer.h"
#include "windows/main_menu_window.h"
#include "windows/parameter_sliders_window.h"

namespace grafyx {
namespace {

// A lesson in `mode` whose every field differs from a fresh mode's and needs no correction.
Lesson EveryFieldSet(PlotMode mode) {
  Lesson l;
  l.mode = mode;
  l.funcText = mode == PlotMode::kPolar ? "2*sin(3*t)" : "a*x^2+b*x+c";
  l.xFuncText = "3*cos(t)";
  l.yFuncText = "2*sin(2*t)";
  l.termText = "1/k^2";
  for (int i = 0; i < 5; ++i) {
    l.funcHistory[i] = {"x^" + std::to_string(i + 1), MakeColor(10 * i, 128, 30)};
    l.xHistory[i] = {"cos(" + std::to_string(i) + "*t)", MakeColor(1, 40 * i, 3)};
    l.yHistory[i] = {"sin(t)+" + std::to_string(i), MakeColor(200, 100, i)};
  }
  l.xMin = -4;
  l.xMax = 6;
  l.yMin = -3;
  l.yMax = 7;
  l.domainStart = -2.5;
  l.domainEnd = 4.5;
  l.tStart = 0.25;
  l.tEnd = 6;
  l.stepSize = 0.05;
  l.parameters = {0.5, -1, -2, 1.5, 2, -0.25};
  l.sliders = {SliderLimits{-10, 10}, {0, 3}, {-3, 7}, {2, 20}};
  l.plotAsSequence = mode == PlotMode::kRectangular;
  l.joinPoints = true;
  l.dotSymbol = true;
  l.graphTitle = "A family of parabolas";
  l.xAxisLabel = "time";
  l.yAxisLabel = "height";
  l.fontSize = 14;
  l.graphColor = 0x0000FF;
  l.axesColor = 0x008000;
  l.tickColor = 0x800080;
  l.fontColor = 0x404000;
  l.backgroundColor = 0xF0FBFF;
  l.areaMethod = AreaRule::kSimpson;
  l.subintervals = 24;
  l.seriesFrom = 3;
  l.seriesTo = 300;
  l.newtonStart = 1.75;
  return l;
}

class LessonCommands : public GraphOutputTest {
 protected:
  QString Write(const char* name, const Lesson& lesson) {
    const QString path = Path(name);
    EXPECT_EQ(WriteLessonFile(path, lesson), "");
    return path;
  }
  QString WriteBytes(const char* name, const QByteArray& bytes) {
    const QString path = Path(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  void Open(const QString& path) {
    ui.AnswerFile(path);
    Item("OpenLesson1").trigger();
  }
  void Save(const QString& path) {
    ui.AnswerFile(path);
    Item("SaveLesson1").trigger();
  }
  // The whole graph as a saved full graph shows it: the graph image, the frame, labels
  // and every caption.
  QImage FullPicture() {
    screen().CaptureGraph();
    return state().fullBitmap.Image().copy();
  }
};

// Every field set, saved, the program reset, opened again: the same lesson and the same
// picture, pixel for pixel, in each mode.
TEST_F(LessonCommands, SavedLessonOpensAfterAResetToTheSameStateAndPicture) {
  using enum PlotMode;
  for (const PlotMode mode : {kRectangular, kPolar, kParametric, kDataPoints, kIntegration}) {
    SCOPED_TRACE(ModeChar(mode));
    const Lesson prepared = EveryFieldSet(mode);
    Open(Write("prepared.grafyx", prepared));
    ASSERT_EQ(state().plotMode, mode);
    ASSERT_TRUE(program().lessons().CurrentLesson() == prepared) << "every field applied";
    const QImage graph = GraphPicture();
    const QImage full = FullPicture();

    Save(Path("saved.grafyx"));
    ClickChoice('1');
    ASSERT_FALSE(program().lessons().CurrentLesson() == prepared);
    const QImage reset = FullPicture();
    ASSERT_TRUE(reset.size() != full.size() || LargestChannelDifference(reset, full) != 0)
        << "the reset changed the graph";

    Open(Path("saved.grafyx"));
    EXPECT_TRUE(program().lessons().CurrentLesson() == prepared);
    EXPECT_EQ(state().plotMode, mode);
    ASSERT_EQ(GraphPicture().size(), graph.size());
    EXPECT_EQ(LargestChannelDifference(GraphPicture(), graph), 0);
    ASSERT_EQ(FullPicture().size(), full.size());
    EXPECT_EQ(LargestChannelDifference(FullPicture(), full), 0);
  }
  for (const std::string& entry : ui.log) {
    EXPECT_EQ(entry.rfind("error", 0), std::string::npos) << entry;
  }
}

// The opened lesson draws its function: the picture is the one Draw gives for the same
// settings, and not the empty graph.
TEST_F(LessonCommands, OpeningDrawsTheCurrentFunction) {
  Lesson lesson;
  lesson.funcText = "3*sin(x)";
  lesson.graphColor = 0x0000FF;
  Open(Write("sine.grafyx", lesson));
  const QImage opened = GraphPicture();
  // Drawn at once; afterwards the draw-speed bar sets the pace again.
  EXPECT_EQ(state().drawDelay, DrawDelayForSpeed(screen().DrawSpeedPosition()));
  EXPECT_NE(state().drawDelay, 0);

  ClickChoice('1');
  const QImage empty = GraphPicture();
  EXPECT_NE(LargestChannelDifference(opened, empty), 0);
  // The student picks the colour and clears the screen before drawing.
  state().graphColor = 0x0000FF;
  Item("ClearScreen1").trigger();
  DrawCurve("3*sin(x)");
  EXPECT_EQ(LargestChannelDifference(GraphPicture(), opened), 0);
}

TEST_F(LessonCommands, ValuesTheDialogsWouldMendAreCorrectedAndNamedInOneMessage) {
  const QString path = WriteBytes(
      "mend.grafyx",
      R"({"format": 1, "mode": "rectangular", "axes": {"xMin": 3, "xMax": 1}, "step": -0.05,
          "functions": {"f": "x"}})");
  ui.log.clear();
  Open(path);
  EXPECT_EQ(state().xMax, 4);
  EXPECT_EQ(state().stepSize, 0.05);
  EXPECT_EQ(state().domainStart, 3);
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{
                               "Some values of the lesson were corrected as the settings dialogs "
                               "correct them: axes.xMax, step."});
  // The message comes after the drawing.
  EXPECT_TRUE(state().graphDrawn);

  // A single corrected value is told as well.
  ui.log.clear();
  Open(WriteBytes("step.grafyx", R"({"format": 1, "mode": "rectangular", "step": -0.25})"));
  EXPECT_EQ(state().stepSize, 0.25);
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{
                               "Some values of the lesson were corrected as the settings dialogs "
                               "correct them: step."});
}

// The lesson's background fills the graph, and a parameter beyond the sliders' usual
// -5..5 shows on its slider when the lesson's limits hold it.
TEST_F(LessonCommands, TheBackgroundAndTheSliderValuesAreTheLessons) {
  Lesson lesson;
  lesson.backgroundColor = 0x204060;
  lesson.parameters = {8, -7, 0, 0, 0, 0};
  lesson.sliders = {SliderLimits{0, 10}, {-9, -1}, {-5, 5}, {-5, 5}};
  Open(Write("coloured.grafyx", lesson));
  const QImage graph = GraphPicture();
  // A quarter in from the corner: away from the axes, their ticks and the curve y = 0.
  EXPECT_EQ(graph.pixelColor(graph.width() / 4, graph.height() / 4), ToQColor(0x204060));
  EXPECT_EQ(program().sliders()->Value(0), 8);
  EXPECT_EQ(program().sliders()->Value(1), -7);
}

// A bad file changes nothing: the lesson, the mode and the picture stay, and a message
// names the file and the problem.
TEST_F(LessonCommands, BadFilesChangeNothingAndSaySo) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"not JSON", "title: Parabolas", "The file is not JSON"},
      {"no format", R"({"mode": "polar"})", "has no \"format\""},
      {"newer format", R"({"format": 7, "mode": "polar"})", "format 7, newer than this program"},
      {"wrong type", R"({"format": 1, "mode": "polar", "step": "small"})",
       "\"step\" should be a number"},
      {"title too long",
       QByteArray(R"({"format": 1, "mode": "polar", "title": ")") + QByteArray(51, 'T') + "\"}",
       "\"title\" is longer than 50 characters"},
      {"out of range", R"({"format": 1, "mode": "polar", "colors": {"axes": "#1234567"}})",
       "\"colors.axes\" should be a colour"},
      {"over 1 MB",
       QByteArray(R"({"format": 1, "mode": "polar", "title": ")") + QByteArray(1 << 20, ' ') +
           "\"}",
       "larger than 1 MB"},
      {"function longer than the evaluator reads",
       QByteArray(R"({"format": 1, "mode": "polar", "title": "Long", "axes": {"xMax": 9},
                     "sliders": {"a": {"start": 0, "end": 20}}, "functions": {"f": ")") +
           QByteArray(10000, 't') + "\"}}",
       "\"functions.f\" is longer than 250 characters"},
  };
  const Lesson before = EveryFieldSet(PlotMode::kParametric);
  Open(Write("before.grafyx", before));
  const QImage picture = FullPicture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.log.clear();
    Open(WriteBytes("bad.grafyx", c.bytes));
    ASSERT_EQ(ui.Messages().size(), 1u);
    const std::string message = ui.Messages().front();
    EXPECT_EQ(message.rfind("The lesson bad.grafyx was not opened.\n", 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_TRUE(program().lessons().CurrentLesson() == before);
    EXPECT_EQ(state().plotMode, PlotMode::kParametric);
    EXPECT_EQ(LargestChannelDifference(FullPicture(), picture), 0);
  }
  ui.log.clear();
  Open(Path("missing.grafyx"));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages().front().find("cannot be read"), std::string::npos);
  EXPECT_TRUE(program().lessons().CurrentLesson() == before);
}

TEST_F(LessonCommands, SaveOffersLessonFilesAndWritesWhatOpensAgain) {
  DrawCurve("x^2-3");
  ui.log.clear();
  Save(Path("drawn.grafyx"));
  EXPECT_EQ(ui.log, std::vector<std::string>{"save Save Lesson"});
  ASSERT_EQ(ui.saveFilters.size(), 1u);
  EXPECT_EQ(ui.saveFilters.front(), QStringList{"Grafyx lessons (*.grafyx)"});
  const LessonReading read = ReadLessonFile(Path("drawn.grafyx"));
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_EQ(read.lesson.funcText, "x^2-3");
  EXPECT_EQ(read.lesson.funcHistory[0].text, "x^2-3");
  // A cancelled dialog writes nothing.
  ui.AnswerFile({});
  Item("SaveLesson1").trigger();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawn.grafyx"});
}

// The main menu opens a lesson before any mode is chosen, in the lesson's mode; a lesson
// file dropped on the graph window opens too.
TEST_F(LessonCommands, TheMainMenuButtonAndADropOpenALesson) {
  Item("Exit1").trigger();
  ASSERT_FALSE(screen().isVisible());
  const Lesson rose = EveryFieldSet(PlotMode::kPolar);
  ui.AnswerFile(Write("rose.grafyx", rose));
  QTest::mouseClick(&ChildOf<QPushButton>(*program().mainMenu(), "OpenLessonBtn"), Qt::LeftButton);
  EXPECT_EQ(ui.log.back(), "open Open Lesson");
  EXPECT_TRUE(screen().isVisible());
  EXPECT_EQ(state().plotMode, PlotMode::kPolar);
  EXPECT_TRUE(program().lessons().CurrentLesson() == rose);

  const Lesson area = EveryFieldSet(PlotMode::kIntegration);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Write("area.grafyx", area))});
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&screen(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&screen(), &drop);
  EXPECT_EQ(state().plotMode, PlotMode::kIntegration);
  EXPECT_TRUE(program().lessons().CurrentLesson() == area);

  // Anything else dropped is not taken.
  QMimeData other;
  other.setUrls({QUrl::fromLocalFile(Path("picture.png"))});
  QDragEnterEvent refused(QPoint(200, 200), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
  refused.setAccepted(false);
  QApplication::sendEvent(&screen(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

// The lessons shipped as examples open in their mode with nothing to correct and draw.
TEST_F(LessonCommands, TheExamplesOpenWithNothingCorrectedAndDraw) {
  struct Case {
    const char* file;
    PlotMode mode;
    const char* function;
  };
  const Case cases[] = {
      {"parabolas.grafyx", PlotMode::kRectangular, "a*x^2+b*x+c"},
      {"polar-rose.grafyx", PlotMode::kPolar, "a*sin(3*t)"},
      {"simpson-sine.grafyx", PlotMode::kIntegration, "sin(x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ui.log.clear();
    Item("ClearScreen1").trigger();
    const QImage cleared = GraphPicture();
    Open(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../examples/") + QString::fromUtf8(c.file));
    EXPECT_EQ(ui.log, std::vector<std::string>{"open Open Lesson"});
    EXPECT_EQ(state().plotMode, c.mode);
    EXPECT_EQ(state().funcText, c.function);
    EXPECT_TRUE(cleared.size() != GraphPicture().size() ||
                LargestChannelDifference(GraphPicture(), cleared) != 0);
  }
  EXPECT_EQ(state().areaMethod, AreaRule::kSimpson);
}

// A drag that offers a move as well (Shift held) still leaves the teacher's file where it
// is: the drop is taken as a copy.
TEST_F(LessonCommands, ADroppedLessonIsTakenAsACopy) {
  const QString path = Write("dragged.grafyx", EveryFieldSet(PlotMode::kPolar));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(QPoint(200, 200), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
  QApplication::sendEvent(&screen(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDropEvent drop(QPointF(200, 200), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
  QApplication::sendEvent(&screen(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  EXPECT_EQ(state().plotMode, PlotMode::kPolar);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LessonAtQuit : public LessonCommands {
 protected:
  void SetUp() override {
    LessonCommands::SetUp();
    program().mainMenu()->show();
  }
  void Quit(bool byCloseBox) {
    if (byCloseBox) {
      program().mainMenu()->close();
    } else {
      ClickChoice('6');
    }
  }
  bool Ended() { return !program().mainMenu()->isVisible(); }
  // The questions asked, in order.
  std::vector<std::string> Questions() const {
    std::vector<std::string> questions;
    for (const std::string& entry : ui.log) {
      if (entry.rfind("question ", 0) == 0) questions.push_back(entry.substr(9));
    }
    return questions;
  }
  static std::string SaveQuestion(const QString& path) {
    return "Save the changes to the lesson " + QDir::toNativeSeparators(path).toStdString() + "?";
  }
  static std::string ChangedOnDisk(const QString& path) {
    return "The file " + QDir::toNativeSeparators(path).toStdString() +
           " was changed by another program since it was opened here.\nSave over it anyway?";
  }
};

// Quit and the main menu's close box ask about a lesson whose settings changed since it
// was opened: Yes saves it over its file, No ends without saving, Cancel goes on.
TEST_F(LessonAtQuit, AChangedLessonIsAskedAboutAndSavedOnYes) {
  struct Case {
    bool closeBox;
    ModalResult answer;
    bool ends;
    const char* saved;  // the function in the file afterwards
  };
  const Case cases[] = {
      {false, ModalResult::Yes, true, "x^3"},     {false, ModalResult::No, true, "x^2"},
      {false, ModalResult::Cancel, false, "x^2"}, {true, ModalResult::Yes, true, "x^3"},
      {true, ModalResult::No, true, "x^2"},       {true, ModalResult::Cancel, false, "x^2"},
  };
  Lesson lesson;
  lesson.funcText = "x^2";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "close box " << c.closeBox << ", answer " << static_cast<int>(c.answer));
    const QString path = Write("parabola.grafyx", lesson);
    Open(path);
    EnterFunction("x^3");
    ui.log.clear();
    ui.questionDefaults.clear();
    ui.AnswerQuestion(c.answer);
    Quit(c.closeBox);
    EXPECT_EQ(Questions(), std::vector<std::string>{SaveQuestion(path)});
    EXPECT_EQ(ui.questionDefaults, std::vector<ModalResult>{ModalResult::Yes});
    EXPECT_EQ(Ended(), c.ends);
    const LessonReading read = ReadLessonFile(path);
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.lesson.funcText, c.saved);
    if (!c.ends) {
      EXPECT_NE(state().plotMode, PlotMode::kQuit) << "the program goes on in its mode";
      EXPECT_EQ(state().funcText, "x^3");
    }
    program().mainMenu()->show();
  }
}

// Only a lesson changed since it was opened or saved is asked about: not one as it was
// opened in any mode, nor one saved after the change, nor when none was opened.
TEST_F(LessonAtQuit, OnlyALessonChangedSinceItWasOpenedOrSavedIsAskedAbout) {
  DrawCurve("x^2-3");
  Quit(false);
  EXPECT_TRUE(Ended()) << "no lesson was opened or saved";
  program().mainMenu()->show();
  using enum PlotMode;
  for (const PlotMode mode : {kRectangular, kPolar, kParametric, kDataPoints, kIntegration}) {
    SCOPED_TRACE(ModeChar(mode));
    Open(Write("as-opened.grafyx", EveryFieldSet(mode)));
    Draw();  // drawn again: still the lesson as opened
    Quit(true);
    EXPECT_TRUE(Ended());
    program().mainMenu()->show();
    Quit(false);
    EXPECT_TRUE(Ended());
    program().mainMenu()->show();
  }
  EXPECT_TRUE(Questions().empty());

  Open(Write("changed.grafyx", Lesson{}));
  EnterFunction("x^4");
  Save(Path("saved.grafyx"));
  Quit(true);
  EXPECT_TRUE(Ended());
  EXPECT_TRUE(Questions().empty());
  program().mainMenu()->show();

  Open(Path("changed.grafyx"));
  EnterFunction("x^5");
  ui.AnswerQuestion(ModalResult::No);
  Quit(false);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(Questions(), std::vector<std::string>{SaveQuestion(Path("changed.grafyx"))});
}

// A lesson saved in this run and changed afterwards is asked about under its new name.
TEST_F(LessonAtQuit, ALessonSavedInThisRunIsAskedAboutUnderItsName) {
  DrawCurve("x^2-3");
  const QString path = Path("mine.grafyx");
  Save(path);
  EnterFunction("x^2-4");
  ui.AnswerQuestion(ModalResult::Yes);
  Quit(false);
  EXPECT_EQ(Questions(), std::vector<std::string>{SaveQuestion(path)});
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ReadLessonFile(path).lesson.funcText, "x^2-4");
}

// The lesson is asked about before the data table: Cancel to it leaves the table as it
// was, unasked; after No, the table's own question follows.
TEST_F(LessonAtQuit, TheLessonComesBeforeTheDataTable) {
  const QString path = Write("first.grafyx", Lesson{});
  Open(path);
  EnterFunction("x^3");
  DataTable& table = program().table();
  table.grid.SetCell(1, 1, "42");
  table.hasData = true;
  table.saved = false;

  ui.log.clear();
  ui.AnswerQuestion(ModalResult::Cancel);
  Quit(false);
  EXPECT_EQ(ui.log, std::vector<std::string>{"question " + SaveQuestion(path)});
  EXPECT_FALSE(Ended());
  EXPECT_EQ(table.grid.Cell(1, 1), "42");

  ui.log.clear();
  ui.AnswerQuestion(ModalResult::No);
  ui.AnswerDialog([](QDialog&) { return ModalResult::Cancel; });
  Quit(true);
  ASSERT_EQ(ui.log.size(), 2u);
  EXPECT_EQ(ui.log[0], "question " + SaveQuestion(path));
  EXPECT_EQ(ui.log[1].rfind("dialog ", 0), 0u) << "the table's question follows";
  EXPECT_FALSE(Ended());
  EXPECT_EQ(table.grid.Cell(1, 1), "42");
}

// Another program (a second Grafyx) wrote the lesson's file since it was opened or saved
// here: saving over it asks first, No by default, and No keeps the other program's file.
TEST_F(LessonAtQuit, SavingOverAFileAnotherProgramChangedAsksFirst) {
  Lesson mine;
  mine.funcText = "x^2";
  Lesson theirs;
  theirs.funcText = "cos(x)";
  const QString path = Write("shared.grafyx", mine);
  Open(path);
  EXPECT_EQ(WriteLessonFile(path, theirs), "");

  ui.log.clear();
  ui.AnswerQuestion(ModalResult::No);
  Save(path);
  EXPECT_EQ(Questions(), std::vector<std::string>{ChangedOnDisk(path)});
  EXPECT_EQ(ui.questionDefaults, std::vector<ModalResult>{ModalResult::No});
  EXPECT_EQ(ReadLessonFile(path).lesson.funcText, "cos(x)");

  ui.log.clear();
  ui.AnswerQuestion(ModalResult::Yes);
  Save(path);
  EXPECT_EQ(Questions(), std::vector<std::string>{ChangedOnDisk(path)});
  EXPECT_EQ(ReadLessonFile(path).lesson.funcText, "x^2");

  // Written by this program last: saved over without a question.
  ui.log.clear();
  EnterFunction("x^5");
  Save(path);
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(ReadLessonFile(path).lesson.funcText, "x^5");

  // Another file is no concern of this one's, but the file saved last is.
  EXPECT_EQ(WriteLessonFile(path, theirs), "");
  const QString other = Path("other.grafyx");
  Save(other);
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(WriteLessonFile(other, theirs), "");
  ui.AnswerQuestion(ModalResult::No);
  Save(other);
  EXPECT_EQ(Questions(), std::vector<std::string>{ChangedOnDisk(other)});
  EXPECT_EQ(ReadLessonFile(other).lesson.funcText, "cos(x)");
}

// Yes at Quit saves over the lesson's file too: when another program changed it and the
// user keeps that file, the program goes on, its lesson not lost.
TEST_F(LessonAtQuit, QuitDoesNotSaveOverAFileAnotherProgramChangedUnasked) {
  Lesson theirs;
  theirs.funcText = "cos(x)";
  const QString path = Write("shared.grafyx", Lesson{});
  Open(path);
  EnterFunction("x^3");
  EXPECT_EQ(WriteLessonFile(path, theirs), "");
  const QByteArray written = FileBytes(path);
  ui.log.clear();
  ui.AnswerQuestion(ModalResult::Yes);
  ui.AnswerQuestion(ModalResult::No);
  Quit(false);
  EXPECT_EQ(Questions(), (std::vector<std::string>{SaveQuestion(path), ChangedOnDisk(path)}));
  EXPECT_FALSE(Ended());
  EXPECT_EQ(FileBytes(path), written);
  EXPECT_EQ(state().funcText, "x^3");
}

}  // namespace
}  // namespace grafyx
