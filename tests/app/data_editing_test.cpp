#include <QPushButton>
#include <algorithm>

#include "data_window_fixture.h"
#include "platform/interaction.h"
#include "windows/confirm_dialog.h"

namespace grafyx {
namespace {

using DataEditing = DataWindowTest;

TEST_F(DataEditing, ATypedEntryBecomesItsCellFormAndEnterMovesDown) {
  const std::pair<QString, std::string> entries[] = {
      {"2*3", "      6.0000"}, {"x+", "nan"},         {"-2.5", "     -2.5000"},
      {"1e6", "1000000.0000"}, {"p", "      3.1416"},  // pi
  };
  int row = 1;
  for (const auto& [typed, shown] : entries) {
    Type(1, row, typed);
    EXPECT_EQ(Shown(1, row), shown) << typed.toStdString();
    EXPECT_EQ(grid().CurrentRow(), row + 1) << "after " << typed.toStdString();
    ++row;
  }
  EXPECT_TRUE(table().hasData);
  EXPECT_FALSE(table().saved);
  EXPECT_EQ(table().rowsUsed, 5);
  // The grid shows a value without the padding of its twelve characters.
  EXPECT_EQ(grid().model()->index(0, 0).data().toString().toStdString(), "6.0000");
}

TEST_F(DataEditing, EditingACellRaisesTheUsedAreaToIt) {
  EXPECT_EQ(LabelOf(1), "  1");
  EXPECT_EQ(TitleOf(2), "     Col 2");
  Type(4, 10, "7");
  EXPECT_EQ(table().colsUsed, 4);
  EXPECT_EQ(table().rowsUsed, 10);
  EXPECT_EQ(LabelOf(10), "  10");
  EXPECT_EQ(LabelOf(7), "") << "rows between keep no label";
  EXPECT_EQ(TitleOf(4), "   Col 4");
}

TEST_F(DataEditing, EscapePutsTheOldTextBack) {
  Type(2, 3, "5");
  grid().SetCurrentCell(2, 3);
  QTest::keyClick(&grid(), '9');
  QWidget* editor = grid().indexWidget(grid().currentIndex());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(table().grid.Cell(2, 3), "9") << "each change of the editor goes into the cell";
  QTest::keyClick(editor, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Shown(2, 3), "      5.0000");
}

TEST_F(DataEditing, AMenuCommandCommitsTheEditInProgress) {
  grid().SetCurrentCell(1, 1);
  QTest::keyClick(&grid(), '4');
  ASSERT_NE(grid().indexWidget(grid().currentIndex()), nullptr);
  Command("InserRow1");  // on row 1: the committed value moves down
  EXPECT_EQ(Shown(1, 1), "");
  EXPECT_EQ(Shown(1, 2), "      4.0000");
}

TEST_F(DataEditing, TableCommandsWorkOnTheCursorsRowAndColumn) {
  TypeColumns({{"1", "2", "3"}, {"4", "5", "6"}});
  grid().SetCurrentCell(1, 2);
  Command("InserRow1");
  EXPECT_EQ(ShownRows(2, 4), (CellRows{{"      1.0000", "      4.0000"},
                                       {"", ""},
                                       {"      2.0000", "      5.0000"},
                                       {"      3.0000", "      6.0000"}}));
  EXPECT_EQ(LabelOf(4), "  4");
  Command("DeleteRow1");
  EXPECT_EQ(ShownRows(2, 4), (CellRows{{"      1.0000", "      4.0000"},
                                       {"      2.0000", "      5.0000"},
                                       {"      3.0000", "      6.0000"},
                                       {"", ""}}));
  EXPECT_EQ(LabelOf(5), "  ") << "the last used row lost its label";
  EXPECT_EQ(table().rowsUsed, 4);
  Command("AddCol1");
  EXPECT_EQ(table().colsUsed, 3);
  EXPECT_EQ(TitleOf(3), "     Col 3");
}

TEST_F(DataEditing, AddColStopsAtFiveColumnsWithABeep) {
  const auto beeps = [this] { return std::count(ui.log.begin(), ui.log.end(), "beep"); };
  for (int i = 0; i < 3; ++i) Command("AddCol1");
  EXPECT_EQ(table().colsUsed, 5);
  EXPECT_EQ(beeps(), 0);
  Command("AddCol1");
  EXPECT_EQ(table().colsUsed, 5);
  EXPECT_EQ(beeps(), 1);
}

struct ColumnAnswer {
  ModalResult answer;
  CellRows left;
};

TEST_F(DataEditing, DeleteColAsksAndOnlyYesDeletes) {
  const ColumnAnswer cases[] = {
      {ModalResult::No, {{"      1.0000", "      4.0000"}}},
      {ModalResult::Cancel, {{"      1.0000", "      4.0000"}}},
      {ModalResult::Yes, {{"      4.0000", ""}}},
  };
  TypeColumns({{"1"}, {"4"}});
  for (const ColumnAnswer& c : cases) {
    grid().SetCurrentCell(1, 1);
    std::string question;
    ui.AnswerDialog([&](QDialog& dialog) {
      question = static_cast<ConfirmDialog&>(dialog).Question().toStdString();
      EXPECT_EQ(dialog.objectName(), "File1Dlg");
      return c.answer;
    });
    Command("DeleteCol1");
    EXPECT_EQ(question, "Delete All of Column 1?");
    EXPECT_EQ(ShownRows(2, 1), c.left) << static_cast<int>(c.answer);
  }
  EXPECT_EQ(table().colsUsed, 1);
  EXPECT_FALSE(program->confirmDialog->isVisible());
}

// Leaving the window and coming back keeps a table that holds data as it is.
TEST_F(DataEditing, ComingBackToTheGridKeepsTheTable) {
  TypeColumns({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  ui.AnswerDialog([](QDialog&) { return ModalResult::No; });
  QTest::mouseClick(&ChildOf<QPushButton>(data(), "CloseToPlot"), Qt::LeftButton);
  EXPECT_FALSE(data().isVisible());
  Item("DataTable1").trigger();
  EXPECT_TRUE(data().isVisible());
  EXPECT_EQ(table().colsUsed, 3);
  EXPECT_EQ(table().rowsUsed, 4) << "as on entering";
  EXPECT_EQ(Shown(3, 2), "      6.0000");
}

}  // namespace
}  // namespace grafyx
