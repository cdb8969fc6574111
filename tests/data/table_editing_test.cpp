/*
 * Checks editing the data table cell by cell and the commands that reshape it. BeginEdit widens
 * the used area to the cell being edited, and CommitEdit turns the entry into its cell form.
 * CheckFile and CountTheRows bring the used area back to the cells that hold entries. The grid
 * keeps column titles in row 0 and row labels in column 0, and the tests follow how inserting,
 * deleting, adding columns, entering the grid and clearing move the cells, headers, counts and the
 * saved flag.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/data_table.h"
#include "data/grid_editing.h"
#include "data/table_check.h"
#include "data/table_clearing.h"
#include "data/table_commands.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

class Editing : public ::testing::Test {
 protected:
  // Goes through an edit the way the editor does: begin, hold the raw text in the cell, then
  // commit.
  void Type(int col, int row, const std::string& entry) {
    BeginEdit(table, col, row);
    table.grid.SetCell(col, row, entry);  // the editor's text as it changes
    CommitEdit(table, col, row, entry, state);
  }
  DataTable table;
  AppState state;
};

// A committed entry is evaluated: "2*3" becomes 6, while an unreadable entry or a value past the
// double range shows as nan.
TEST_F(Editing, ACommittedEntryBecomesItsCellForm) {
  EnterGrid(table);
  EXPECT_EQ(CommitEdit(table, 1, 1, "2*3", state), "      6.0000");
  EXPECT_EQ(table.grid.Cell(1, 1), "      6.0000");
  EXPECT_TRUE(table.hasData);
  EXPECT_FALSE(table.saved);

  EXPECT_EQ(CommitEdit(table, 1, 2, "2+", state), "nan");
  EXPECT_EQ(CommitEdit(table, 1, 2, "1e400", state), "nan") << "beyond the double range";
  EXPECT_EQ(CommitEdit(table, 1, 3, "", state), "") << "clearing a cell leaves it empty";
  Type(1, 4, "7");
  // Column 2 runs through row 4, so the check keeps four rows and reaches the empty cell in column
  // 1.
  for (int row = 1; row <= 4; ++row) Type(2, row, "1");  // column 2 keeps the rows in use
  CheckFile(table, state);
  EXPECT_EQ(table.grid.Cell(1, 3), "nan") << "an empty cell inside the used area";
  EXPECT_EQ(table.grid.Cell(1, 4), "      7.0000");
}

TEST_F(Editing, EditingACellRaisesTheUsedAreaToIt) {
  EnterGrid(table);
  // Only row 10's label and column 4's title are written. The labels for rows 5 to 9 stay empty.
  BeginEdit(table, 4, 10);
  EXPECT_EQ(table.colsUsed, 4);
  EXPECT_EQ(table.rowsUsed, 10);
  EXPECT_EQ(table.grid.Cell(0, 10), "  10");
  EXPECT_EQ(table.grid.Cell(4, 0), "   Col 4");
  for (int row = 5; row <= 9; ++row) EXPECT_EQ(table.grid.Cell(0, row), "") << row;
  EXPECT_EQ(table.grid.Cell(0, 4), "  4");
  EXPECT_EQ(table.grid.Cell(2, 0), "     Col 2");
}

// Rows 3 to 49 are empty, so after the check the used area ends at row 2.
TEST_F(Editing, AValueBelowEmptyRowsFallsOutAtTheNextCheck) {
  EnterGrid(table);
  Type(1, 1, "1");
  Type(1, 2, "2");
  Type(1, 50, "50");
  EXPECT_EQ(table.rowsUsed, 50);
  CheckFile(table, state);
  EXPECT_EQ(table.rowsUsed, 2);
  EXPECT_EQ(table.grid.Cell(1, 50), "     50.0000")
      << "outside the used area cells keep their text";
}

TEST(DataGrid, CellsOutsideReadEmptyAndACellCopiesBeyondTheRowsHeldSoFar) {
  // A grid of 300 rows holds rows 0 to 299. Reads outside it give "", and writes past it throw.
  DataGrid grid(300);
  EXPECT_EQ(grid.Cell(1, 299), "");
  EXPECT_EQ(grid.Cell(6, 1), "");
  EXPECT_EQ(grid.Cell(1, 300), "");
  EXPECT_THROW(grid.SetCell(1, 300, "x"), std::out_of_range);
  const std::string text = "2.5";  // held inside the grid's own storage
  grid.SetCell(1, 1, text);
  // The text is passed by reference to one of the grid's own cells while the grid grows to hold
  // row 250, yet it must arrive intact.
  grid.SetCell(2, 250, grid.Cell(1, 1));  // the grid grows while the text is one of its cells
  EXPECT_EQ(grid.Cell(2, 250), text);
  // Shrinking drops rows, and growing back brings them back empty.
  grid.SetRowCount(100);
  EXPECT_EQ(grid.Cell(2, 250), "");
  grid.SetRowCount(300);
  EXPECT_EQ(grid.Cell(2, 250), "") << "rows cut off lose their cells";
  EXPECT_EQ(grid.Cell(1, 1), text);
}

TEST(CountTheRows, TakesTheLongestRunFromTheFirstRow) {
  struct Case {
    Rows rows;
    int rowsUsed;
  };
  // For each column the rows are counted in an unbroken run from row 1, and the longest run wins.
  // A column that starts empty counts 0.
  const Case cases[] = {
      {{{"1", "2"}, {"3", ""}, {"", ""}}, 2},
      {{{"", "2"}, {"", "3"}, {"", "4"}}, 3},
      {{{"", ""}, {"1", "1"}}, 0},         // every column starts empty
      {{{"  ", "nan"}, {"nan", "x"}}, 2},  // blanks and nan count as entries
  };
  for (const Case& c : cases) {
    DataTable table = TableOf(c.rows);
    table.rowsUsed = 99;
    CountTheRows(table);
    EXPECT_EQ(table.rowsUsed, c.rowsUsed);
  }
}

TEST(CountTheRows, CountsTheGridsLastRowToo) {
  DataTable table;
  // Four rows means rows 0 to 3, and the last of them still counts.
  table.grid.SetRowCount(4);  // rows 1..3 hold data
  for (int row = 1; row <= 3; ++row) table.grid.SetCell(1, row, "1");
  table.colsUsed = 1;
  CountTheRows(table);
  EXPECT_EQ(table.rowsUsed, 3);
}

TEST(CheckFile, NormalisesTheUsedAreaOnly) {
  AppState state;
  // The used area is two columns by three rows. "p" is taken as 3.1416, and -0.00004 rounds but
  // keeps its minus sign.
  DataTable table = TableOf({{"2*3", "1.23456"}, {"", "bad"}, {"p", "-0.00004"}});
  table.grid.SetCell(3, 1, "2*4");  // right of the used area
  CheckFile(table, state);
  EXPECT_TRUE(table.validData);
  EXPECT_EQ(
      UsedArea(table),
      (Rows{{"      6.0000", "      1.2346"}, {"nan", "nan"}, {"      3.1416", "     -0.0000"}}));
  // Column 3 lies outside the used area, so its expression stays as typed.
  EXPECT_EQ(table.grid.Cell(3, 1), "2*4");

  DataTable none = TableOf({{"x+", "nan"}});
  CheckFile(none, state);
  // validData is false when no cell in the used area holds a value.
  EXPECT_FALSE(none.validData);
  EXPECT_EQ(UsedArea(none), (Rows{{"nan", "nan"}}));
}

TEST(TableCommands, InsertRowOpensAnEmptyRow) {
  DataTable table = TableOf({{"1", "a"}, {"2", "b"}, {"3", "c"}});
  table.grid.SetCell(3, 2, "outside");
  table.saved = true;
  // Row 2 moves down, an empty row takes its place, and row 4 gets its label. Column 3 is outside
  // the used area and is not shifted.
  InsertRow(table, 2);
  EXPECT_FALSE(table.saved);
  EXPECT_EQ(table.rowsUsed, 4);
  EXPECT_EQ(UsedArea(table), (Rows{{"1", "a"}, {"", ""}, {"2", "b"}, {"3", "c"}}));
  EXPECT_EQ(table.grid.Cell(0, 4), "  4");
  EXPECT_EQ(table.grid.Cell(3, 2), "outside") << "columns beyond the used area stay";

  // A row below the used area is not inserted.
  InsertRow(table, 5);  // below the used area
  EXPECT_EQ(table.rowsUsed, 4);
}

TEST(TableCommands, InsertRowGrowsAFullGrid) {
  DataTable table;
  table.grid.SetRowCount(4);
  table.grid.SetCell(1, 1, "1");
  table.grid.SetCell(1, 2, "2");
  table.grid.SetCell(1, 3, "3");
  table.colsUsed = 1;
  table.rowsUsed = 3;
  // A grid with its last row already in use grows by one row to take the insert.
  InsertRow(table, 1);
  EXPECT_EQ(table.rowsUsed, 4);
  EXPECT_EQ(table.grid.RowCount(), 5);
  EXPECT_EQ(UsedArea(table), (Rows{{""}, {"1"}, {"2"}, {"3"}}));
}

TEST(TableCommands, DeleteRowMovesTheRestUp) {
  DataTable table = TableOf({{"1", "a"}, {"2", "b"}, {"3", "c"}});
  WriteRowLabels(table, 1, 3);
  // Row 1 goes, the rows under it move up, and the row left behind loses its cells and gets the
  // label "  ".
  DeleteRow(table, 1);
  EXPECT_EQ(table.rowsUsed, 2);
  EXPECT_EQ(UsedArea(table), (Rows{{"2", "b"}, {"3", "c"}}));
  EXPECT_EQ(table.grid.Cell(1, 3), "");
  EXPECT_EQ(table.grid.Cell(0, 3), "  ");

  DeleteRow(table, 2);  // the last used row
  EXPECT_EQ(UsedArea(table), (Rows{{"2", "b"}}));
  EXPECT_EQ(table.grid.Cell(0, 2), "  ");

  // The only row is emptied rather than removed, so rowsUsed stays 1.
  DeleteRow(table, 1);  // the only one: emptied, and the count stays 1
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(UsedArea(table), (Rows{{"", ""}}));
  EXPECT_EQ(table.grid.Cell(0, 1), "  ");

  table.saved = true;
  table.grid.SetCell(1, 1, "kept");
  // A delete past the used area moves no cells but still clears saved.
  DeleteRow(table, 5);
  EXPECT_EQ(table.grid.Cell(1, 1), "kept");
  EXPECT_FALSE(table.saved);
}

TEST(TableCommands, AddColumnStopsAtFiveColumns) {
  DataTable table = TableOf({{"1", "2"}});
  EXPECT_TRUE(AddColumn(table));
  EXPECT_EQ(table.colsUsed, 3);
  // Each added column gets its title from ColumnTitle.
  for (int col = 1; col <= 3; ++col) EXPECT_EQ(table.grid.Cell(col, 0), ColumnTitle(col));
  EXPECT_EQ(table.grid.Cell(3, 0), "     Col 3");
  EXPECT_TRUE(AddColumn(table));
  EXPECT_TRUE(AddColumn(table));
  table.saved = true;
  // A sixth column is refused with false.
  EXPECT_FALSE(AddColumn(table));
  EXPECT_EQ(table.colsUsed, 5);
  EXPECT_TRUE(table.saved) << "a refused command changes nothing";
}

TEST(TableCommands, DeleteColumnMovesTheRestLeft) {
  EXPECT_EQ(DeleteColumnQuestion(2), "Delete All of Column 2?");
  DataTable table = TableOf({{"1", "2", "3"}, {"4", "5", "6"}});
  WriteColumnTitles(table, 1, 3);
  // The cells move left but the titles stay in place. The vacated column 3 loses its cells, and
  // its title becomes "  ".
  DeleteColumn(table, 1);
  EXPECT_EQ(table.colsUsed, 2);
  EXPECT_EQ(UsedArea(table), (Rows{{"2", "3"}, {"5", "6"}}));
  EXPECT_EQ(table.grid.Cell(3, 1), "");
  EXPECT_EQ(table.grid.Cell(3, 0), "  ");
  EXPECT_EQ(table.grid.Cell(1, 0), "     Col 1") << "moved columns keep the titles there";

  // A column right of the used area is not deleted.
  DeleteColumn(table, 4);  // right of the used area
  EXPECT_EQ(table.colsUsed, 2);
  EXPECT_EQ(UsedArea(table), (Rows{{"2", "3"}, {"5", "6"}}));

  DeleteColumn(table, 2);
  DeleteColumn(table, 1);  // the only one: emptied, and the count stays 1
  EXPECT_EQ(table.colsUsed, 1);
  EXPECT_EQ(UsedArea(table), (Rows{{""}, {""}}));
  EXPECT_EQ(table.grid.Cell(1, 0), "  ");
}

TEST(EnterGrid, StartsAnEmptyTableAfresh) {
  DataTable table;
  table.colsUsed = 4;
  table.rowsUsed = 9;
  table.dataFileName = "/tmp/old.txt";
  table.mayLeave = table.mayClear = false;
  // A table without data is reset to two columns and four rows, with a blank caption and no file,
  // and EnterGrid returns true.
  EXPECT_TRUE(EnterGrid(table));
  EXPECT_EQ(table.colsUsed, 2);
  EXPECT_EQ(table.rowsUsed, 4);
  EXPECT_EQ(table.dataFileName, "");
  EXPECT_EQ(table.caption, "    ");
  EXPECT_TRUE(table.mayLeave && table.mayClear && table.validData);
  EXPECT_FALSE(table.saved);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(table.grid.Cell(0, row), RowLabel(row));
  EXPECT_EQ(table.grid.Cell(0, 1), "  1");
  EXPECT_EQ(table.grid.Cell(1, 0), "     Col 1");
}

TEST(EnterGrid, KeepsTheUsedAreaAndFileOfATableWithData) {
  // A loaded five-column table must not shrink to two columns when the focus comes
  // back to the grid: a Save would then drop three columns of the file.
  DataTable table = TableOf({{"1", "2", "3", "4", "5"}});
  table.dataFileName = "/tmp/five.txt";
  table.caption = "    five.txt";
  table.saved = true;
  table.mayLeave = table.mayClear = false;  // after a Cancel
  // A table with data keeps its size, file, caption and saved flag; only the two permissions are
  // restored, and EnterGrid returns false.
  EXPECT_FALSE(EnterGrid(table));
  EXPECT_EQ(table.colsUsed, 5);
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(table.dataFileName, "/tmp/five.txt");
  EXPECT_EQ(table.caption, "    five.txt");
  EXPECT_TRUE(table.saved);
  EXPECT_TRUE(table.mayLeave && table.mayClear);
}

TEST(Clearing, CloseEmptiesTheUsedAreaWithItsHeaders) {
  DataTable table = TableOf({{"1", "2", "3"}, {"4", "5", "6"}});
  WriteRowLabels(table, 1, 2);
  WriteColumnTitles(table, 1, 3);
  table.dataFileName = "/tmp/t.txt";
  table.saved = true;
  // Closing leaves a 2-by-1 empty table, with row 1's label and the first two column titles
  // restored, while the other headers and the file name are cleared.
  ClearTable(table);
  EXPECT_EQ(table.colsUsed, 2);
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(table.dataFileName, "");
  EXPECT_FALSE(table.hasData || table.saved);
  EXPECT_TRUE(table.mayLeave && table.mayClear && table.validData);
  EXPECT_EQ(table.grid.Cell(3, 0), "");
  EXPECT_EQ(table.grid.Cell(0, 2), "");
  EXPECT_EQ(table.grid.Cell(0, 1), "  1");
  EXPECT_EQ(table.grid.Cell(2, 0), "     Col 2");
  EXPECT_EQ(UsedArea(table), (Rows{{"", ""}}));
}

TEST(Clearing, TheAnswerNoDiscardsTheRowsButKeepsTheTitles) {
  DataTable table = TableOf({{"1", "2"}, {"3", "4"}});
  WriteRowLabels(table, 1, 2);
  WriteColumnTitles(table, 1, 2);
  table.mayClear = false;
  // The cells and row labels go while the titles stay, and the table ends with no data, not saved,
  // and clearing allowed again.
  DiscardTable(table);
  EXPECT_EQ(UsedArea(table), (Rows{{"", ""}, {"", ""}}));
  EXPECT_EQ(table.grid.Cell(0, 1), "");
  EXPECT_EQ(table.grid.Cell(1, 0), "     Col 1");
  EXPECT_FALSE(table.hasData || table.saved);
  EXPECT_TRUE(table.mayClear);
}

TEST(Clearing, TheQuestionsNameTheFile) {
  DataTable table;
  table.dataFileName = "/home/s/a.txt";
  // The name follows two spaces, and the plotting form adds words after the name. With no name the
  // question still reads, with the spaces left.
  EXPECT_EQ(SaveQuestion(table, SaveAsker::Close), "Save the File  /home/s/a.txt ?");
  EXPECT_EQ(SaveQuestion(table, SaveAsker::Leave), "Save the File  /home/s/a.txt  for plotting?");
  table.dataFileName.clear();
  EXPECT_EQ(SaveQuestion(table, SaveAsker::Close), "Save the File   ?");
}

}  // namespace
}  // namespace grafyx
