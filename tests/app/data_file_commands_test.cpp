#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "data_window_fixture.h"
#include "platform/interaction.h"
#include "support/pdf_text.h"
#include "windows/confirm_dialog.h"

namespace grafyx {
namespace {

class DataFileCommands : public DataWindowTest {
 protected:
  QString PathOf(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

  // Answers the next confirmation with `answer`, noting the question it asked.
  void Answer(ModalResult answer) {
    ui.AnswerDialog([this, answer](QDialog& dialog) {
      questions.push_back(static_cast<ConfirmDialog&>(dialog).Question().toStdString());
      return answer;
    });
  }
  // Runs a data window command: a menu item, or the Plot Your Data button.
  void Run(const char* name) {
    if (std::string(name) == "CloseToPlot") {
      QTest::mouseClick(&ChildOf<QPushButton>(data(), name), Qt::LeftButton);
    } else {
      Command(name);
    }
  }

  // A file of the test's folder with these bytes, its time set back so that a later
  // write shows in it even within the same clock tick.
  void Put(const char* name, const QByteArray& bytes) {
    QFile file(PathOf(name));
    const bool opened = file.open(QIODevice::WriteOnly);
    EXPECT_TRUE(opened) << name;
    if (!opened) return;
    file.write(bytes);
    file.close();
    const std::filesystem::path path = PathOf(name).toStdString();
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) - std::chrono::seconds(10));
  }
  QByteArray BytesOf(const char* name) const {
    QFile file(PathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The questions asked through the message box, as logged.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const std::string& entry : ui.log) {
      if (entry.rfind("question ", 0) == 0) asked.push_back(entry.substr(9));
    }
    return asked;
  }

  QTemporaryDir folder;
  std::vector<std::string> questions;
};

const QByteArray kPrecise = "3.14159265,2.718281828,1,2,3,6\r\n1e-5,0.00012,4,5,6,7\r\n";

const CellRows kTyped = {
    {"      1.0000", "     -2.5000"},
    {"      6.0000", "nan"},
    {"1000000.0000", "1234567.5000"},  // fills its twelve characters
};

// Typed in, saved, the table closed and the file opened again: the same cells.
TEST_F(DataFileCommands, ATypedTableSavesAndOpensBackTheSame) {
  const char* names[] = {"typed.txt", "typed.dat", "typed.csv", "TYPED.CSV"};
  for (const char* name : names) {
    TypeColumns({{"1", "2*3", "1000000"}, {"-2.5", "abc", "1234567.5"}});
    ASSERT_EQ(ShownRows(2, 3), kTyped) << name;

    ui.AnswerFile(PathOf(name));
    Command("Save1");
    EXPECT_TRUE(table().saved) << name;
    EXPECT_EQ(data().windowTitle().toStdString(), "     " + PathOf(name).toStdString());
    EXPECT_TRUE(QFile::exists(PathOf(name))) << name;

    Command("Close1");  // saved: no question
    EXPECT_EQ(ShownRows(2, 3), (CellRows{{"", ""}, {"", ""}, {"", ""}})) << name;
    EXPECT_EQ(table().rowsUsed, 1);
    EXPECT_EQ(data().windowTitle().toStdString(), "    ");

    ui.AnswerFile(PathOf(name));
    Command("Open1");
    EXPECT_EQ(table().rowsUsed, 3) << name;
    EXPECT_EQ(table().colsUsed, 2) << name;
    EXPECT_EQ(ShownRows(2, 3), kTyped) << name;
    EXPECT_EQ(data().windowTitle().toStdString(), std::string("    ") + name);

    Command("Close1");
  }
  EXPECT_TRUE(questions.empty());
}

// Save and Save As write text tables; a .csv name gets comma-separated values.
// Print puts each row of the used area on its own line, label first, the columns far
// enough apart on paper that twelve-character values stay separate.
TEST_F(DataFileCommands, PrintWritesEveryRowOfTheUsedArea) {
  TypeColumns({{"1", "2*3", "1000000"}, {"-2.5", "abc", "1234567.5"}});
  ui.AnswerPrintToPdf(PathOf("table.pdf"));
  Command("Print1");
  ASSERT_EQ(PdfPageCount(PathOf("table.pdf")), 1);
  QStringList lines;
  for (const QString& line : PdfText(PathOf("table.pdf")).split('\n')) {
    if (!line.simplified().isEmpty()) lines << line.simplified();
  }
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines.mid(lines.size() - 3),
            (QStringList{"1 1.0000 -2.5000", "2 6.0000 nan", "3 1000000.0000 1234567.5000"}));

  const auto messages = ui.Messages().size();
  ui.AnswerPrint(false);
  Command("Print1");  // a cancelled print dialog prints nothing and says nothing
  EXPECT_EQ(ui.Messages().size(), messages);
}

TEST_F(DataFileCommands, TheFileFormFollowsTheName) {
  TypeColumns({{"1", "1000000"}, {"2", "-100000"}});
  const std::pair<const char*, const char*> files[] = {
      {"plain.txt", "      1.0000      2.0000\r\n1000000.0000 -100000.0000\r\n"},
      {"plain.csv", "1.0000,2.0000\r\n1000000.0000,-100000.0000\r\n"},
  };
  for (const auto& [name, bytes] : files) {
    ui.AnswerFile(PathOf(name));
    Command("SaveAs1");
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(file.readAll().toStdString(), bytes) << name;
  }
}

TEST_F(DataFileCommands, SaveWithoutAnyValueWritesNothing) {
  TypeColumns({{"abc"}});
  ui.AnswerFile(PathOf("empty.txt"));
  Command("Save1");
  EXPECT_FALSE(table().saved);
  EXPECT_FALSE(QFile::exists(PathOf("empty.txt")));
}

// A command that clears or leaves the table, the question it asks first, and whether
// the window stays open once it has gone ahead.
struct Asking {
  const char* command;
  const char* question;
  bool clears;  // Close and New clear the table; Exit and Plot Your Data leave it
};

void PrintTo(const Asking& asking, std::ostream* out) {
  *out << asking.command;
}

const Asking kAsking[] = {
    {"Close1", "Save the File   ?", true},
    {"New1", "Save the File   ?", true},
    {"Exit1", "Save the File    for plotting?", false},
    {"CloseToPlot", "Save the File    for plotting?", false},
};

class AskingCommand : public DataFileCommands, public ::testing::WithParamInterface<Asking> {
 protected:
  void ExpectTableKept() {
    EXPECT_EQ(Shown(1, 1), "      5.0000");
    EXPECT_TRUE(data().isVisible());
    EXPECT_FALSE(table().saved);
  }
  void ExpectDone() {
    if (GetParam().clears) {
      EXPECT_EQ(Shown(1, 1), "");
      EXPECT_TRUE(data().isVisible());
    } else {
      EXPECT_FALSE(data().isVisible());
      EXPECT_EQ(Shown(1, 1), "      5.0000") << "leaving keeps the table";
    }
  }
};

// Yes starts a Save; cancelling its Save As keeps the table unsaved, neither cleared nor
// left, and the next try asks again.
TEST_P(AskingCommand, CancellingTheSaveAsOfYesKeepsTheTable) {
  Type(1, 1, "5");
  Answer(ModalResult::Yes);
  ui.AnswerFile(QString());
  Run(GetParam().command);
  EXPECT_EQ(questions, std::vector<std::string>{GetParam().question});
  ExpectTableKept();

  Answer(ModalResult::No);
  Run(GetParam().command);
  EXPECT_EQ(questions.size(), 2u) << "asked again";
  if (GetParam().clears) {
    EXPECT_EQ(Shown(1, 1), "");
  } else {
    EXPECT_FALSE(data().isVisible());
  }
}

// After Cancel the next try asks again while the table is unsaved, and goes ahead
// without a question once it is saved.
TEST_P(AskingCommand, AfterCancelTheNextTryAsksAfreshOrGoesAheadWhenSaved) {
  Type(1, 1, "5");
  Answer(ModalResult::Cancel);
  Run(GetParam().command);
  ExpectTableKept();

  Answer(ModalResult::Cancel);
  Run(GetParam().command);
  EXPECT_EQ(questions.size(), 2u) << "asked again";
  ExpectTableKept();

  ui.AnswerFile(PathOf("kept.txt"));
  Command("Save1");
  ASSERT_TRUE(table().saved);
  Run(GetParam().command);
  EXPECT_EQ(questions.size(), 2u) << "a saved table goes without a question";
  ExpectDone();
}

TEST_P(AskingCommand, YesSavesUnderTheFilesNameThenGoesAhead) {
  ui.AnswerFile(PathOf("first.txt"));
  Type(1, 1, "5");
  Command("Save1");
  Type(1, 2, "6");
  Answer(ModalResult::Yes);
  Run(GetParam().command);
  const std::string name = PathOf("first.txt").toStdString();
  EXPECT_EQ(questions, std::vector<std::string>{std::string(GetParam().question).insert(15, name)});
  ExpectDone();
  QFile file(PathOf("first.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(),
            "      5.0000         nan\r\n      6.0000         nan\r\n");
}

INSTANTIATE_TEST_SUITE_P(DataFileCommands, AskingCommand, ::testing::ValuesIn(kAsking),
                         [](const auto& info) { return std::string(info.param.command); });

TEST_F(DataFileCommands, SaveAsCancelledInsideSaveLeavesTheTableUnsaved) {
  Type(1, 1, "5");
  ui.AnswerFile(QString());
  Command("Save1");
  EXPECT_FALSE(table().saved);
  Answer(ModalResult::Cancel);
  Command("Close1");
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(Shown(1, 1), "      5.0000");
}

// The answer No empties the table at once, even when the open dialog is then cancelled;
// Cancel, or a Yes whose save did not happen, keeps the table and opens nothing.
TEST_F(DataFileCommands, OpenAsksAboutATableHoldingData) {
  Type(1, 1, "5");
  Answer(ModalResult::Cancel);
  Command("Open1");
  EXPECT_EQ(Shown(1, 1), "      5.0000");

  Answer(ModalResult::Yes);
  ui.AnswerFile(QString());  // Save As cancelled
  Command("Open1");
  EXPECT_EQ(Shown(1, 1), "      5.0000");

  Answer(ModalResult::No);
  ui.AnswerFile(QString());  // the open dialog cancelled
  Command("Open1");
  EXPECT_EQ(Shown(1, 1), "");
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "open Open"), 1);
}

TEST_F(DataFileCommands, AFileThatCannotBeReadIsReported) {
  ui.AnswerFile(PathOf("missing.txt"));
  Command("Open1");
  EXPECT_EQ(ui.Messages().back(), "File handling error...");
  EXPECT_FALSE(table().hasData);
  EXPECT_EQ(data().windowTitle().toStdString(), "    ");
}

TEST_F(DataFileCommands, AFileThatCannotBeWrittenIsReportedAndNothingIsCleared) {
  Type(1, 1, "5");
  Answer(ModalResult::Yes);
  ui.AnswerFile(PathOf("no-such-folder/table.txt"));
  Command("Close1");
  ASSERT_FALSE(ui.log.empty());
  EXPECT_EQ(std::count_if(ui.log.begin(), ui.log.end(),
                          [](const std::string& entry) { return entry.rfind("error ", 0) == 0; }),
            1);
  EXPECT_EQ(Shown(1, 1), "      5.0000");
  EXPECT_FALSE(table().saved);
}

// Leaving names the file on the graph window; a loaded table keeps its columns when
// the window is opened again.
TEST_F(DataFileCommands, ALoadedTableIsNamedOnTheGraphWindowAndKeptOnReturn) {
  {
    QFile file(PathOf("three.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 2 3\r\n4 5 6\r\n");
  }
  ui.AnswerFile(PathOf("three.txt"));
  Command("Open1");
  Command("Exit1");
  EXPECT_FALSE(data().isVisible());
  EXPECT_EQ(Label("Label2").text(), PathOf("three.txt"));
  EXPECT_EQ(state().plotMode, PlotMode::kDataPoints);
  Item("DataTable1").trigger();
  EXPECT_EQ(table().colsUsed, 3);
  ui.AnswerFile(PathOf("copy.txt"));
  Command("SaveAs1");
  QFile copy(PathOf("copy.txt"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll().toStdString(),
            "      1.0000      2.0000      3.0000\r\n      4.0000      5.0000      6.0000\r\n");
}

// A table unchanged since it was loaded or saved is on disk as it stands: opening
// another file, New and Quit go ahead without a question and leave the file as it was.
TEST_F(DataFileCommands, AnUnchangedTableIsNotAskedAbout) {
  Put("precise.csv", kPrecise);
  ui.AnswerFile(PathOf("precise.csv"));
  Command("Open1");
  EXPECT_EQ(ui.Messages().back(),
            "The table holds five columns: 2 values beyond them were left out.");
  ui.AnswerFile(PathOf("precise.csv"));
  Command("Open1");
  EXPECT_EQ(table().dataFileName, PathOf("precise.csv").toStdString());
  EXPECT_EQ(Shown(1, 1), "      3.1416");

  ui.AnswerFile(QString());  // the open dialog cancelled: the table is kept with its file
  Command("Open1");
  EXPECT_EQ(table().dataFileName, PathOf("precise.csv").toStdString());
  Command("New1");
  EXPECT_EQ(Shown(1, 1), "");

  Type(1, 1, "5");
  ui.AnswerFile(PathOf("saved.txt"));
  Command("Save1");
  ui.AnswerFile(PathOf("precise.csv"));
  Command("Open1");
  EXPECT_EQ(Shown(1, 2), "      0.0000");

  program().mainMenu()->show();
  ClickChoice('6');
  EXPECT_FALSE(program().mainMenu()->isVisible()) << "Quit went ahead";
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(ui.unexpected.empty()) << ui.unexpected.front();
  EXPECT_EQ(BytesOf("precise.csv"), kPrecise);
}

struct LossyAsker {
  const char* command;
  bool clears;
};

// Changed, a table whose load left values and digits out is not saved over its file by
// the default answer: the question says what would be lost and Yes, its default, saves
// under a new name. Without a new name nothing is written and the table stays.
TEST_F(DataFileCommands, TheQuestionAboutATableThatLostValuesLeadsToANewName) {
  const std::string losses =
      "\nThe file holds 2 values beyond the fifth column, digits beyond four decimals that the "
      "table could not keep: saved over, it would lose them.\nYes saves the table under a new "
      "name.";
  for (const LossyAsker asker : {LossyAsker{"Close1", true}, LossyAsker{"Exit1", false}}) {
    SCOPED_TRACE(asker.command);
    Item("DataTable1").trigger();
    Put("precise.csv", kPrecise);
    QFile::remove(PathOf("copy.csv"));
    ui.AnswerFile(PathOf("precise.csv"));
    Command("Open1");
    Type(1, 3, "5");

    ui.AnswerQuestion(ModalResult::Yes);
    ui.AnswerFile(QString());  // no new name
    Command(asker.command);
    EXPECT_TRUE(data().isVisible());
    EXPECT_EQ(Shown(1, 3), "      5.0000");
    EXPECT_EQ(table().dataFileName, PathOf("precise.csv").toStdString());

    ui.AnswerQuestion(ModalResult::Yes);
    ui.AnswerFile(PathOf("copy.csv"));
    Command(asker.command);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked().back(), "Save the File  " + PathOf("precise.csv").toStdString() +
                                  (asker.clears ? " ?" : "  for plotting?") + losses);
    EXPECT_EQ(ui.questionDefaults, (std::vector<ModalResult>{ModalResult::Yes, ModalResult::Yes}));
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "save Save As"), 2);
    EXPECT_EQ(BytesOf("precise.csv"), kPrecise) << "the source is left whole";
    EXPECT_TRUE(BytesOf("copy.csv").startsWith("3.1416,2.7183,1.0000,2.0000,3.0000\r\n"));
    EXPECT_EQ(data().isVisible(), asker.clears);
    EXPECT_TRUE(ui.unexpected.empty());
    ui.log.clear();
    ui.questionDefaults.clear();
  }
}

// Another program's save since the load or the last save is not overwritten unasked: No
// writes nothing, Yes writes; a file unchanged since is written without a question.
TEST_F(DataFileCommands, AFileChangedByAnotherProgramIsOverwrittenOnlyWhenTheUserSaysSo) {
  Put("marks.txt", "1 2\r\n");
  ui.AnswerFile(PathOf("marks.txt"));
  Command("Open1");
  Type(1, 1, "5");
  Put("marks.txt", "7 8 9\r\n");

  ui.AnswerQuestion(ModalResult::No);
  Command("Save1");
  const std::string asked = "The file " + PathOf("marks.txt").toStdString() +
                            " was changed by another program since it was opened here.\n"
                            "Save over it anyway?";
  EXPECT_EQ(Asked(), std::vector<std::string>{asked});
  EXPECT_EQ(ui.questionDefaults, std::vector<ModalResult>{ModalResult::No});
  EXPECT_EQ(BytesOf("marks.txt"), "7 8 9\r\n");
  EXPECT_FALSE(table().saved);

  ui.AnswerQuestion(ModalResult::Yes);
  Command("Save1");
  EXPECT_EQ(BytesOf("marks.txt"), "      5.0000      2.0000\r\n");
  Type(1, 1, "6");
  Command("Save1");  // unchanged on disk since the save: no question
  EXPECT_EQ(Asked().size(), 2u);
  EXPECT_EQ(BytesOf("marks.txt"), "      6.0000      2.0000\r\n");

  // The question before clearing goes the same way: No to overwriting keeps the table.
  Type(1, 1, "4");
  Put("marks.txt", "0\r\n");
  Answer(ModalResult::Yes);
  ui.AnswerQuestion(ModalResult::No);
  Command("Close1");
  EXPECT_EQ(Shown(1, 1), "      4.0000");
  EXPECT_EQ(BytesOf("marks.txt"), "0\r\n");
  EXPECT_TRUE(ui.unexpected.empty());
}

// A data file dropped on the window opens there after the usual question, and is taken
// as a copy whatever the source offers; other files are not taken.
TEST_F(DataFileCommands, ADataFileDroppedOnTheWindowOpensThereAsACopy) {
  Put("drop.csv", "1,2\r\n3,4\r\n");
  Put("lesson.grafyx", "");
  Type(1, 1, "5");
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  auto mimeOf = [this](const char* name) {
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(PathOf(name))});
    return std::unique_ptr<QMimeData>(mime);
  };

  const auto lesson = mimeOf("lesson.grafyx");
  QDragEnterEvent refused(QPoint(100, 100), offered, lesson.get(), Qt::LeftButton, Qt::NoModifier);
  refused.ignore();
  QApplication::sendEvent(&data(), &refused);
  EXPECT_FALSE(refused.isAccepted());

  const auto csv = mimeOf("drop.csv");
  QDragEnterEvent enter(QPoint(100, 100), offered, csv.get(), Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(&data(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

  Answer(ModalResult::No);
  QDropEvent drop(QPointF(100, 100), offered, csv.get(), Qt::LeftButton, Qt::NoModifier);
  drop.ignore();
  QApplication::sendEvent(&data(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  QApplication::processEvents();
  EXPECT_EQ(questions, std::vector<std::string>{"Save the File   ?"});
  EXPECT_EQ(ShownRows(2, 2),
            (CellRows{{"      1.0000", "      2.0000"}, {"      3.0000", "      4.0000"}}));
  EXPECT_EQ(table().dataFileName, PathOf("drop.csv").toStdString());
  EXPECT_TRUE(QFile::exists(PathOf("drop.csv")));
  EXPECT_TRUE(ui.unexpected.empty());
}

}  // namespace
}  // namespace grafyx
