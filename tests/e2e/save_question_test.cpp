#include <QWidget>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/data_window.h"

namespace grafyx::e2e {

namespace {

struct KeyAnswerCase {
  Qt::Key key;
  const char* name;
  bool savesAs;  // the key means Yes: Save As follows and Close then clears the table
};

void PrintTo(const KeyAnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveQuestionAfterNo : public ProgramRun,
                            public ::testing::WithParamInterface<KeyAnswerCase> {};

// The save question is one dialog shown again and again; the button clicked last time
// must not become the answer a key gives the next time.
TEST_P(SaveQuestionAfterNo, KeysKeepTheirAnswers) {
  const KeyAnswerCase c = GetParam();
  const QString file = PathOf(QStringLiteral("table.txt"));
  const bool ran = Run([&] {
    OpenDataTable();
    TypeIntoCell(1, 1, QStringLiteral("1"));
    answers->Expect("the save question, answered No",
                    [](QWidget& dialog) { ClickButton(dialog, QStringLiteral("No")); });
    ChooseMenuItem(*program().dataWindow(), {"File1", "Close1"});
    EXPECT_EQ(Cell(1, 1), "");

    TypeIntoCell(1, 1, QStringLiteral("2"));
    answers->Expect("the save question, answered by a key", [&c](QWidget& dialog) {
      EXPECT_EQ(dialog.objectName().toStdString(), "File1Dlg");
      Press(c.key);
    });
    if (c.savesAs) answers->Expect("Save As", SaveAs(file));
    ChooseMenuItem(*program().dataWindow(), {"File1", "Close1"});
  });
  ASSERT_TRUE(ran);
  if (c.savesAs) {
    EXPECT_TRUE(ContentsOf(QStringLiteral("table.txt")).contains("2.0000"));
    EXPECT_EQ(Cell(1, 1), "");
  } else {
    EXPECT_EQ(FilesInFolder(), "");
    EXPECT_EQ(Cell(1, 1), "      2.0000");
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, SaveQuestionAfterNo,
                         ::testing::Values(KeyAnswerCase{Qt::Key_Return, "EnterIsYes", true},
                                           KeyAnswerCase{Qt::Key_Escape, "EscapeIsCancel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace grafyx::e2e
