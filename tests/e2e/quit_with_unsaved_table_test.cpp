/*
 * Checks that quitting with typed-in data in the table brings up the data table's own save
 * question, both through Quit (choice 6) and through the main menu's close box, for each answer to
 * it. Each case opens the data table and types 42 and 7 into row 1. It may first hide the data
 * window by its close box. It then sets out the expected answer, plus a Save As when the answer
 * saves, and quits. Afterwards it checks whether the program ended, what lies in the test folder,
 * and, when the program goes on, that the cells still hold the typed values.
 */
#include <QWidget>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/main_menu_window.h"

namespace grafyx::e2e {

namespace {

enum class QuitBy { QuitChoice, CloseBox };

struct QuitCase {
  const char* name;
  QuitBy by;
  bool tableWindowClosed;  // the data window's close box hid it before the quit
  const char* answer;      // the button clicked on the save question
  bool saves;              // a Save As dialog follows and the table is written
  // Whether the program is gone after the answer; in the listed cases only Cancel keeps it
  // running.
  bool ends;
};

// Lets gtest name a case by its `name` in failure output instead of printing the struct's raw
// bytes.
void PrintTo(const QuitCase& c, std::ostream* out) {
  *out << c.name;
}

class QuitWithUnsavedTable : public ProgramRun, public ::testing::WithParamInterface<QuitCase> {};

// Typed-in data is not lost on the way out: the data table's own question comes first.
TEST_P(QuitWithUnsavedTable, AsksToSaveTheTableFirst) {
  const QuitCase c = GetParam();
  const QString file = PathOf(QStringLiteral("table.txt"));
  const bool ran = Run([&] {
    OpenDataTable();
    TypeIntoCell(1, 1, QStringLiteral("42"));
    TypeIntoCell(2, 1, QStringLiteral("7"));
    // Hiding the data window must not drop its unsaved data; the last case checks that the cells
    // survive a Cancel after it.
    if (c.tableWindowClosed) {
      CloseByWindowManager(*program().dataWindow());
      EXPECT_TRUE(WaitUntil([this] { return !program().dataWindow()->isVisible(); }));
    }
    // The answers are set out before the quit starts, because the question comes up while the quit
    // command is running.
    answers->Expect("the data table's save question", [&c](QWidget& dialog) {
      EXPECT_EQ(dialog.objectName().toStdString(), "File1Dlg");
      EXPECT_TRUE(DialogText(dialog).startsWith(QStringLiteral("Save the File")))
          << DialogText(dialog).toStdString();
      ClickButton(dialog, QString::fromUtf8(c.answer));
    });
    // Only Yes leads on to a Save As, answered with table.txt in the test folder; the other
    // answers expect no further dialog.
    if (c.saves) answers->Expect("Save As", SaveAs(file));
    MainMenuWindow& menu = *program().mainMenu();
    if (c.by == QuitBy::QuitChoice) {
      ChooseOnMainMenu('6');
    } else {
      // The close goes through the window manager outside the program, so the steps wait until
      // every answer was given and, when the case ends, until the menu is hidden.
      CloseByWindowManager(menu);
      WaitUntil([&] { return answers->AllGiven() && (!c.ends || !menu.isVisible()); });
    }
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(Ended(), c.ends);
  if (c.saves) {
    const QByteArray written = ContentsOf(QStringLiteral("table.txt"));
    // Saved cells carry four decimals, so the typed 42 and 7 appear as 42.0000 and 7.0000.
    EXPECT_TRUE(written.contains("42.0000") && written.contains("7.0000")) << written.data();
  } else {
    // Without a save nothing may be written, so the folder must stay empty.
    EXPECT_EQ(FilesInFolder(), "");
  }
  if (!c.ends) {
    EXPECT_TRUE(program().mainMenu()->isVisible());
    // Cells read back as right-aligned text with four decimals, as the grid shows them.
    EXPECT_EQ(Cell(1, 1), "     42.0000");
    EXPECT_EQ(Cell(2, 1), "      7.0000");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuitWithUnsavedTable,
    ::testing::Values(QuitCase{"QuitChoiceYes", QuitBy::QuitChoice, false, "Yes", true, true},
                      QuitCase{"QuitChoiceNo", QuitBy::QuitChoice, false, "No", false, true},
                      QuitCase{"QuitChoiceCancel", QuitBy::QuitChoice, false, "Cancel", false,
                               false},
                      QuitCase{"CloseBoxYes", QuitBy::CloseBox, false, "Yes", true, true},
                      QuitCase{"CloseBoxNo", QuitBy::CloseBox, false, "No", false, true},
                      QuitCase{"CloseBoxCancel", QuitBy::CloseBox, false, "Cancel", false, false},
                      QuitCase{"TableWindowClosedThenQuitChoiceCancel", QuitBy::QuitChoice, true,
                               "Cancel", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace grafyx::e2e
