#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/data_window.h"

namespace grafyx::e2e {

namespace {

const QByteArray kPreciseFile = "3.14159265,2.718281828,1,2,3,6\r\n1e-5,0.00012,4,5,6,7\r\n";

class DataFileSource : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    QFile file(PathOf(QStringLiteral("precise.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPreciseFile);
  }

  // File | Open through the real open dialog, and OK to the message on the two values
  // the table could not hold; false when the table did not get them.
  bool OpenPrecise() {
    answers->Expect("Open", OpenFile(PathOf(QStringLiteral("precise.csv"))));
    answers->Expect("the message on the values left out", [](QWidget& box) {
      EXPECT_TRUE(DialogText(box).contains(QStringLiteral("2 values beyond them were left out")))
          << DialogText(box).toStdString();
      Press(Qt::Key_Return);
    });
    ChooseMenuItem(*program().dataWindow(), {"File1", "Open1"});
    const bool opened =
        WaitUntil([&] { return answers->AllGiven() && Cell(1, 1) == "      3.1416"; });
    EXPECT_TRUE(opened);
    return opened;
  }
};

// Opened and opened again without an edit: no question comes between, and the file on
// disk keeps every column and digit.
TEST_F(DataFileSource, AnUnchangedTableOpensAgainWithoutAQuestion) {
  const bool ran = Run([&] {
    OpenDataTable();
    ASSERT_TRUE(OpenPrecise());
    ASSERT_TRUE(OpenPrecise());
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(ContentsOf(QStringLiteral("precise.csv")), kPreciseFile);
}

// After an edit, Enter on the real question before Close leads to Save As: the table goes
// to a new file and the source stays whole.
TEST_F(DataFileSource, EnterOnTheQuestionAfterAnEditLeadsToSaveAs) {
  const QString copy = PathOf(QStringLiteral("copy.csv"));
  const bool ran = Run([&] {
    OpenDataTable();
    ASSERT_TRUE(OpenPrecise());
    TypeIntoCell(1, 3, QStringLiteral("5"));
    answers->Expect("the save question, answered by Enter", [](QWidget& box) {
      EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
      EXPECT_TRUE(DialogText(box).contains(QStringLiteral("it would lose them")))
          << DialogText(box).toStdString();
      Press(Qt::Key_Return);
    });
    answers->Expect("Save As", [copy](QWidget& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      EXPECT_NE(files, nullptr);
      if (files == nullptr) return Press(Qt::Key_Escape);
      EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
      SaveAs(copy)(dialog);
    });
    ChooseMenuItem(*program().dataWindow(), {"File1", "Close1"});
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && Cell(1, 1).empty(); }));
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(ContentsOf(QStringLiteral("precise.csv")), kPreciseFile);
  EXPECT_TRUE(ContentsOf(QStringLiteral("copy.csv")).contains("5.0000"));
}

}  // namespace

}  // namespace grafyx::e2e
