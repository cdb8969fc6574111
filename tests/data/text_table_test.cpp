/*
 * Tests reading a text file of numbers into a DataTable and writing it back out. The fixture loads
 * bytes through an istringstream under a fixed path and writes through an ostringstream. Loaded
 * cells hold the 12-character right-aligned four-decimal form. A line is capped at five numbers,
 * with a message, and the grid is emptied before each load. CheckFile turns unreadable tokens and
 * gaps into "nan". The tests run CheckFile before each Write, and the written bytes read back to
 * the same cells.
 */
#include "data/text_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <vector>

#include "data/table_check.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

// The cell text for a token that is not a number; unlike loaded numbers it is not padded to 12
// characters.
const std::string kNanCell = "nan";

class TextTable : public ::testing::Test {
 protected:
  // Each call loads into the fixture's one table, so a later Load replaces what an earlier one
  // left; the path gives dataFileName and, without its folder, the caption.
  FileOutcome Load(const std::string& bytes) {
    std::istringstream in(bytes);
    return LoadTextTable(table, in, "/data/lab/run1.txt");
  }
  std::string Write() {
    std::ostringstream out;
    WriteTextTable(table, state, out);
    return out.str();
  }
  DataTable table;
  AppState state;
};

// Rows differ in length: colsUsed takes the widest line (3), and the shorter row's third cell
// stays empty until CheckFile fills it with "nan".
TEST_F(TextTable, LoadsOneRowPerLineAndNamesTheTable) {
  const FileOutcome outcome = Load("1 2\r\n3 4 5\r\n");
  EXPECT_EQ(outcome.result, FileResult::Done);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(table.rowsUsed, 2);
  EXPECT_EQ(table.colsUsed, 3);
  EXPECT_EQ(UsedArea(table), (Rows{{"      1.0000", "      2.0000", ""},
                                   {"      3.0000", "      4.0000", "      5.0000"}}));
  EXPECT_TRUE(table.hasData && table.saved);
  EXPECT_EQ(table.dataFileName, "/data/lab/run1.txt");
  EXPECT_EQ(table.caption, "    run1.txt");
  EXPECT_EQ(table.grid.Cell(0, 2), "  2");
  EXPECT_EQ(table.grid.Cell(3, 0), "     Col 3");
  CheckFile(table, state);
  EXPECT_EQ(table.grid.Cell(3, 1), "nan");
}

struct TextLayout {
  const char* name;
  std::string bytes;
  Rows cells;
};

TEST_F(TextTable, LinesAndSeparators) {
  const std::string one = "      1.0000", two = "      2.0000", three = "      3.0000",
                    four = "      4.0000";
  // The tab, NUL and control-character case passes an explicit length of 9, since a string literal
  // would stop at the embedded NUL.
  const TextLayout layouts[] = {
      {"a line ending in blanks ends its row", "1 2 \r\n3 4\r\n", {{one, two}, {three, four}}},
      {"blanks at the end of the file add no cell", "1 2\r\n3 4  \t ", {{one, two}, {three, four}}},
      {"LF line ends", "1 2\n3 4\n", {{one, two}, {three, four}}},
      {"CR line ends", "1 2\r3 4\r", {{one, two}, {three, four}}},
      {"no line end at the end", "1 2\r\n3 4", {{one, two}, {three, four}}},
      {"tabs, NULs and control characters separate",
       std::string("1\t2\r\n\0013\0004", 9),
       {{one, two}, {three, four}}},
      {"an empty line makes no row", "1 2\r\n\r\n3 4\r\n", {{one, two}, {three, four}}},
      {"a blank line makes no row", "1 2\r\n   \r\n3 4\r\n", {{one, two}, {three, four}}},
      {"a line of control characters makes no row",
       "\t\001\r\n1 2\r\n \x1F\n3 4\r\n\r\n",
       {{one, two}, {three, four}}},
      {"LF then CR are two line ends, the empty line between makes no row",
       "1 2\n\r3 4",
       {{one, two}, {three, four}}},
      {"a UTF-8 byte-order mark at the start is skipped",
       "\xEF\xBB\xBF"
       "1 2\r\n3 4",
       {{one, two}, {three, four}}},
      {"a byte-order mark elsewhere is part of a run",
       "1 \xEF\xBB\xBF"
       "2\r\n3 4",
       {{one, kNanCell}, {three, four}}},
      {"a comma joins two numbers into one bad one", "1,2 3\r\n", {{kNanCell, three}}},
      {"one number makes two columns still", "1\r\n", {{one, ""}}},
  };
  // All layouts reload the same table, which relies on a load emptying the grid first.
  for (const TextLayout& layout : layouts) {
    Load(layout.bytes);
    EXPECT_EQ(UsedArea(table), layout.cells) << layout.name;
  }
}

// Even with no lines the used area is one row by two columns, and row labels in column 0 reach
// past it.
TEST_F(TextTable, AnEmptyFileGivesAnEmptyTable) {
  EXPECT_EQ(Load("").result, FileResult::Done);
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(table.colsUsed, 2);
  EXPECT_EQ(UsedArea(table), (Rows{{"", ""}}));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(table.grid.Cell(0, row), RowLabel(row));
}

// The empty line gives no row, so CheckFile still finds three rows, and Write ends each line with
// CR LF.
TEST_F(TextTable, ABlankLineLosesNoRowAtTheNextSave) {
  Load("1 2\n\n3 4\n5 6\n");
  EXPECT_EQ(table.rowsUsed, 3);
  CheckFile(table, state);
  EXPECT_EQ(table.rowsUsed, 3);
  EXPECT_EQ(Write(),
            "      1.0000      2.0000\r\n      3.0000      4.0000\r\n      5.0000      6.0000\r\n");
}

// Values round to four decimals (1.23456 gives 1.2346), underflow reads as zero with no sign, and
// overflow or any malformed token becomes "nan".
TEST_F(TextTable, NumberSyntax) {
  const std::pair<const char*, const char*> numbers[] = {
      {"+1", "      1.0000"},
      {"-2.5", "     -2.5000"},
      {"1e3", "   1000.0000"},
      {"1E-2", "      0.0100"},
      {".5", "      0.5000"},
      {"5.", "      5.0000"},
      {"1.23456", "      1.2346"},
      {"-0", "      0.0000"},
      {"1e-400", "      0.0000"},
      {"0.0000000001e-320", "      0.0000"},
      {"1e80", "       1E+80"},  // kept readable (see the cell form)
      {".", "nan"},
      {"1e", "nan"},
      {"e5", "nan"},
      {"1.2.3", "nan"},
      {"--1", "nan"},
      {"1e+", "nan"},
      {"nan", "nan"},
      {"0x10", "nan"},
      {"1e400", "nan"},  // beyond the double range
  };
  // Too large even with a negative exponent: 1e320.
  const std::string huge = "1" + std::string(330, '0') + "e-10";
  // The C-string pairs are copied into strings so the 331-digit case, built at run time, can join
  // them.
  std::vector<std::pair<std::string, std::string>> all(std::begin(numbers), std::end(numbers));
  all.emplace_back(huge, "nan");
  for (const auto& [number, cell] : all) {
    // The trailing " 7" shows that a bad first token does not swallow the second column.
    Load(number + " 7\r\n");
    EXPECT_EQ(table.grid.Cell(1, 1), cell) << number;
    EXPECT_EQ(table.grid.Cell(2, 1), "      7.0000") << number;
  }
}

// The first line drops 2 values (6 and 7) and the third drops 1 (6), so the message counts 3; a
// single dropped value uses the singular wording.
TEST_F(TextTable, LinesBeyondFiveNumbersKeepTheFirstFive) {
  const FileOutcome outcome = Load("1 2 3 4 5 6 7\r\n1 2\r\n1 2 3 4 5 6\r\n");
  EXPECT_EQ(outcome.result, FileResult::Done);
  EXPECT_EQ(outcome.message, "The table holds five columns: 3 values beyond them were left out.");
  EXPECT_EQ(table.colsUsed, 5);
  EXPECT_EQ(table.rowsUsed, 3);
  EXPECT_EQ(table.grid.Cell(5, 1), "      5.0000");
  EXPECT_EQ(table.grid.Cell(1, 2), "      1.0000");
  EXPECT_EQ(table.grid.Cell(3, 2), "");
  EXPECT_EQ(table.grid.Cell(5, 3), "      5.0000");
  EXPECT_TRUE(table.hasData && table.saved);

  EXPECT_EQ(Load("1 2 3 4 5 6\r\n").message,
            "The table holds five columns: 1 value beyond them was left out.");
}

// RowCount counts header row 0 as well, so 450 data rows need at least 451.
TEST_F(TextTable, TheGridGrowsToHoldEveryLine) {
  std::string bytes;
  for (int i = 1; i <= 450; ++i) bytes += std::to_string(i) + " " + std::to_string(-i) + "\r\n";
  EXPECT_EQ(Load(bytes).result, FileResult::Done);
  EXPECT_EQ(table.rowsUsed, 450);
  EXPECT_GE(table.grid.RowCount(), 451);
  EXPECT_EQ(table.grid.Cell(1, 450), "    450.0000");
  EXPECT_EQ(table.grid.Cell(2, 450), "   -450.0000");
  EXPECT_EQ(table.grid.Cell(0, 450), "  450");
}

// Cells far outside the new data, row labels included, are cleared by the load.
TEST_F(TextTable, LoadingEmptiesTheWholeGridFirst) {
  table.grid.SetCell(5, 150, "9");
  table.grid.SetCell(3, 3, "stale");
  table.grid.SetCell(0, 150, "  150");
  Load("1 2\r\n");
  EXPECT_EQ(table.grid.Cell(5, 150), "");
  EXPECT_EQ(table.grid.Cell(3, 3), "");
  EXPECT_EQ(table.grid.Cell(0, 150), "");
}

// A failed open still resets the table: no data, not saved, one used row, no file name, and a
// caption of four blanks. A folder path fails the same way.
TEST_F(TextTable, AFileThatCannotBeReadLeavesAnEmptyTableWithoutItsName) {
  table = TableOf({{"1", "2"}});
  table.dataFileName = "/tmp/previous.txt";
  const FileOutcome outcome = LoadTextFile(table, "/nonexistent/folder/data.txt");
  EXPECT_EQ(outcome.result, FileResult::Failed);
  EXPECT_EQ(outcome.message, "File handling error...");
  EXPECT_FALSE(table.hasData || table.saved);
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(table.dataFileName, "");
  EXPECT_EQ(table.caption, "    ");
  EXPECT_EQ(table.grid.Cell(1, 1), "");

  EXPECT_EQ(LoadTextFile(table, "/tmp").result, FileResult::Failed) << "a folder";
}

// "x+" is not a number, so CheckFile makes it "nan", while "1E+80" keeps its readable form.
TEST_F(TextTable, WritesTwelveCharacterFieldsAndCrLf) {
  table = TableOf({{"1", "x+"}, {"-2.5", "1E+80"}});
  CheckFile(table, state);
  EXPECT_EQ(Write(), "      1.0000         nan\r\n     -2.5000       1E+80\r\n");
}

// A field that already fills 12 characters, or more, gets one blank before it. Reading the bytes
// back yields the same used area.
TEST_F(TextTable, AFieldFillingTwelveCharactersGetsABlankBeforeIt) {
  // Written without it, 1.0000 and 1000000.0000 would read back as one bad number.
  table = TableOf({{"1000000", "1", "1000000", "-100000"}, {"12345678", "123456789", "2", "3"}});
  CheckFile(table, state);
  const std::string bytes = Write();
  EXPECT_EQ(bytes,
            "1000000.0000      1.0000 1000000.0000 -100000.0000\r\n"
            "12345678.0000 123456789.0000      2.0000      3.0000\r\n");
  const Rows written = UsedArea(table);
  Load(bytes);
  EXPECT_EQ(UsedArea(table), written);
}

// The file is already in cell form, so load, check and write reproduce it byte for byte, in the
// same table and again in a fresh one.
TEST_F(TextTable, RoundTripIsByteIdentical) {
  const std::string file =
      "      1.0000     -2.5000         nan    100.1235\r\n"
      "   -999.9999         nan 1000000.0000 -100000.0000\r\n"
      "         nan      0.0000       1E+80      3.1416\r\n";
  Load(file);
  CheckFile(table, state);
  EXPECT_EQ(Write(), file);
  // and once more through a fresh table
  DataTable again;
  std::istringstream in(Write());
  LoadTextTable(again, in, "again.txt");
  CheckFile(again, state);
  std::ostringstream out;
  WriteTextTable(again, state, out);
  EXPECT_EQ(out.str(), file);
}

}  // namespace
}  // namespace grafyx
