/*
 * Tests reading and writing data tables as CSV. LoadFields runs only LoadCsvTable on an in-memory
 * stream, which leaves the raw field texts in the grid. Load does the same and then, when the
 * parse succeeds, runs FinishCsvLoad, which turns each field into its twelve-character cell form
 * and returns the message about fields that could not be read. Results are checked through
 * UsedArea and through grid.Cell(column, row), where row 0 holds the column names and column 0 the
 * row numbers. Cases cover line ends, quoting, the byte-order mark, record widths, the five-column
 * limit, growth past the standard rows, semicolon files with decimal commas and round trips
 * through WriteCsvTable.
 */
#include "data/csv_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

class CsvTable : public ::testing::Test {
 protected:
  // The fields as the parser delivered them, before they are turned into values.
  FileOutcome LoadFields(const std::string& bytes) {
    // An istringstream passes every byte through, CR included, so line ends are tested exactly as
    // a file would give them.
    std::istringstream in(bytes);
    return LoadCsvTable(table, in);
  }
  FileOutcome Load(const std::string& bytes) {
    const FileOutcome outcome = LoadFields(bytes);
    // Only a completed parse is converted; a failed load keeps whatever LoadCsvTable left.
    if (outcome.result == FileResult::Done) {
      // The path's last part becomes the caption; the returned text is empty when every field that
      // looks like a number reads.
      unread = FinishCsvLoad(table, "/data/lab/run2.csv", state);
    }
    return outcome;
  }
  // The looping tests reset this to a fresh DataTable before each case.
  DataTable table;
  std::string unread;  // the message on fields that could not be read
  // Gives FinishCsvLoad the evaluator values for fields holding expressions such as x.
  AppState state;
};

// Cell forms as FinishCsvLoad writes them: fixed point with four decimals, padded to twelve
// characters; a field with no value becomes "nan".
const std::string kOne = "      1.0000", kTwo = "      2.0000", kThree = "      3.0000",
                  kFour = "      4.0000", kNan = "nan";

TEST_F(CsvTable, LoadsRecordsAsRowsAndTurnsFieldsIntoValues) {
  EXPECT_EQ(Load("1,2\r\n3,4\r\n").result, FileResult::Done);
  EXPECT_EQ(table.rowsUsed, 2);
  EXPECT_EQ(table.colsUsed, 2);
  // Rows cover only the used area, rowsUsed records by colsUsed columns.
  EXPECT_EQ(UsedArea(table), (Rows{{kOne, kTwo}, {kThree, kFour}}));
  EXPECT_TRUE(table.hasData && table.saved);
  EXPECT_EQ(table.dataFileName, "/data/lab/run2.csv");
  EXPECT_EQ(table.caption, "    run2.csv");
  // Data starts at Cell(1, 1): row 2 is numbered "  2" in column 0, and column 2 is named in row
  // 0.
  EXPECT_EQ(table.grid.Cell(0, 2), "  2");
  EXPECT_EQ(table.grid.Cell(2, 0), "     Col 2");
  // A short file leaves the grid at its standard row count; the growth test below goes past it.
  EXPECT_EQ(table.grid.RowCount(), kCsvGridRows);
}

struct CsvLayout {
  const char* name;
  std::string bytes;
  Rows cells;
};

TEST_F(CsvTable, RecordsAndLineEnds) {
  // Records with fewer fields than the widest are padded with nan, and an empty line inside the
  // file is a record of empty fields. CR LF is one line end but LF followed by CR is two. Blanks
  // around an expression are allowed, and "1,5" in quotes stays one field that reads as no number
  // in a comma file.
  const CsvLayout layouts[] = {
      {"a last line break ends the last record only",
       "1,2\r\n3,4\r\n",
       {{kOne, kTwo}, {kThree, kFour}}},
      {"empty lines at the end are not records",
       "1,2\r\n3,4\r\n\r\n\n\r",
       {{kOne, kTwo}, {kThree, kFour}}},
      {"no line break at the end", "1,2\n3,4", {{kOne, kTwo}, {kThree, kFour}}},
      {"CR line ends", "1,2\r3,4\r", {{kOne, kTwo}, {kThree, kFour}}},
      {"an empty line inside is an empty record",
       "1,2\r\n\r\n3,4",
       {{kOne, kTwo}, {kNan, kNan}, {kThree, kFour}}},
      {"LF then CR are two line ends", "1,2\n\r3,4", {{kOne, kTwo}, {kNan, kNan}, {kThree, kFour}}},
      {"the widest record sets the columns",
       "1,2,3\r\n4\r\n",
       {{kOne, kTwo, kThree}, {kFour, kNan, kNan}}},
      {"a short last record does not hide columns",
       "1\r\n1,2,3\r\n4\r\n",
       {{kOne, kNan, kNan}, {kOne, kTwo, kThree}, {kFour, kNan, kNan}}},
      {"an empty field has no value", "1,,3\r\n", {{kOne, kNan, kThree}}},
      {"a field may hold an expression",
       "2*3, p ,x+\r\n",
       {{"      6.0000", "      3.1416", kNan}}},
      {"a quoted field keeps its separators", "\"1,5\",\"2\"\r\n", {{kNan, kTwo}}},
      {"a blank after a closing quote belongs to the field and ends no record",
       "\"1\" ,2\n3,4\n5,7\n",
       {{kOne, kTwo}, {kThree, kFour}, {"      5.0000", "      7.0000"}}},
      {"a UTF-8 byte-order mark at the start is skipped",
       "\xEF\xBB\xBF\"1\",2\r\n3,4",
       {{kOne, kTwo}, {kThree, kFour}}},
  };
  for (const CsvLayout& layout : layouts) {
    table = DataTable();
    Load(layout.bytes);
    EXPECT_EQ(UsedArea(table), layout.cells) << layout.name;
  }
}

TEST_F(CsvTable, FieldsKeepTheirBlanksAndQuotesAsTheyStand) {
  // Raw fields only: nothing here is turned into a cell form.
  LoadFields(" 1 ,\"a\"\"b\", \"c\",d\"e\",\"line\r\nbreak\"\r\n");
  EXPECT_EQ(table.colsUsed, 5);
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(table.grid.Cell(1, 1), " 1 ");
  EXPECT_EQ(table.grid.Cell(2, 1), "a\"b") << "a doubled quote stands for one";
  // Quoting starts only at a field's first character, so a quote after a blank or inside a field
  // is literal.
  EXPECT_EQ(table.grid.Cell(3, 1), " \"c\"") << "a quote after a blank is an ordinary character";
  EXPECT_EQ(table.grid.Cell(4, 1), "d\"e\"");
  EXPECT_EQ(table.grid.Cell(5, 1), "line\r\nbreak");
}

TEST_F(CsvTable, AClosingQuoteEndsTheQuoting) {
  // After a closing quote the rest of the field up to the separator is appended as it stands, so
  // "a"b"c" becomes ab"c". In the last case the final record lacks a line end and a second field,
  // which is filled with an empty text.
  const std::pair<std::string, Rows> cases[] = {
      {"\"1\" ,2\n3,4\n", {{"1 ", "2"}, {"3", "4"}}},
      {"\"a\"b\"c\",d\r\n", {{"ab\"c\"", "d"}}},
      {"\"a\"\"b\" ,\"c\"\t\r\n\"d\" ", {{"a\"b ", "c\t"}, {"d ", ""}}},
  };
  for (const auto& [bytes, fields] : cases) {
    table = DataTable();
    LoadFields(bytes);
    EXPECT_EQ(UsedArea(table), fields) << bytes;
  }
}

TEST_F(CsvTable, AnEmptyFileHasOneRowAndNoColumns) {
  // An empty file still loads successfully, as one row and no columns.
  EXPECT_EQ(Load("").result, FileResult::Done);
  EXPECT_EQ(table.rowsUsed, 1);
  EXPECT_EQ(table.colsUsed, 0);
  EXPECT_TRUE(table.hasData && table.saved);
}

TEST_F(CsvTable, RecordsBeyondFiveFieldsKeepTheFirstFive) {
  const FileOutcome outcome = Load("1,2,3,4,5,6,7\r\n1\r\n");
  EXPECT_EQ(outcome.result, FileResult::Done);
  // Only the dropped fields are counted: the first record has 7 fields, and 7 - 5 = 2.
  EXPECT_EQ(outcome.message, "The table holds five columns: 2 values beyond them were left out.");
  EXPECT_EQ(table.colsUsed, 5);
  EXPECT_EQ(table.rowsUsed, 2);
  EXPECT_EQ(table.grid.Cell(5, 1), "      5.0000");
  // The short second record is padded with nan up to the fifth column.
  EXPECT_EQ(table.grid.Cell(5, 2), kNan);
}

TEST_F(CsvTable, TheGridGrowsBeyondFiveThousandRows) {
  std::string bytes;
  // Record i holds i and 2i, so row 6000, column 2 reads 12000.
  for (int i = 1; i <= 6000; ++i) bytes += std::to_string(i) + "," + std::to_string(2 * i) + "\n";
  EXPECT_EQ(Load(bytes).result, FileResult::Done);
  EXPECT_EQ(table.rowsUsed, 6000);
  EXPECT_GT(table.grid.RowCount(), 6000);
  EXPECT_EQ(table.grid.Cell(2, 6000), "  12000.0000");
  EXPECT_EQ(table.grid.Cell(0, 6000), "  6000");
}

TEST_F(CsvTable, LoadingEmptiesTheWholeGridFirst) {
  // Cells outside the area the new file uses, such as row 150, must be cleared as well.
  table.grid.SetCell(5, 150, "9");
  table.grid.SetCell(4, 1, "stale");
  Load("1,2\r\n");
  EXPECT_EQ(table.grid.Cell(5, 150), "");
  EXPECT_EQ(table.grid.Cell(4, 1), "");
}

TEST_F(CsvTable, AMissingFileIsAFailureNotAnEmptyTable) {
  table = TableOf({{"1", "2"}});
  table.dataFileName = "/tmp/previous.csv";
  // A missing file empties the previous table and its name instead of keeping them.
  const FileOutcome outcome = LoadCsvFile(table, "/nonexistent/folder/data.csv");
  EXPECT_EQ(outcome.result, FileResult::Failed);
  EXPECT_EQ(outcome.message, "File handling error...");
  EXPECT_FALSE(table.hasData || table.saved);
  EXPECT_EQ(table.dataFileName, "");
  EXPECT_EQ(table.grid.Cell(1, 1), "");
}

TEST_F(CsvTable, WritesTheCellFormsWithoutTheirPadding) {
  // Cell forms are written without their leading blanks: "x+" becomes nan, 1E+80 stays in exponent
  // form, and every record ends with CR LF.
  table = TableOf({{"1", "x+", "1000000"}, {"-2.5", "1E+80", "0"}});
  std::ostringstream out;
  WriteCsvTable(table, state, out);
  EXPECT_EQ(out.str(), "1.0000,nan,1000000.0000\r\n-2.5000,1E+80,0.0000\r\n");

  // Reading the written text back restores the padded cell forms.
  DataTable back;
  std::istringstream in(out.str());
  LoadCsvTable(back, in);
  FinishCsvLoad(back, "back.csv", state);
  EXPECT_EQ(UsedArea(back),
            (Rows{{kOne, kNan, "1000000.0000"}, {"     -2.5000", "       1E+80", "      0.0000"}}));
}

}  // namespace
}  // namespace grafyx

namespace grafyx {
namespace {

// A spreadsheet's file from a decimal-comma country: semicolons between the fields, the
// heading row shown as "nan" as every text cell is, nothing reported.
TEST_F(CsvTable, SemicolonsAndDecimalCommasReadAsWritten) {
  // The semicolons make "1,5" a decimal comma; the heading words become nan without any report,
  // since words are not counted.
  const FileOutcome outcome = Load("Stunden;Note\r\n1,5;2,3\r\n2;4\r\n3,25;5\r\n");
  EXPECT_EQ(outcome.result, FileResult::Done);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(unread, "");
  EXPECT_EQ(UsedArea(table), (Rows{{kNan, kNan},
                                   {"      1.5000", "      2.3000"},
                                   {kTwo, kFour},
                                   {"      3.2500", "      5.0000"}}));
  // The table records that it was read in this other form and counts the two heading cells as not
  // numbers.
  EXPECT_TRUE(table.losses.otherForm);
  EXPECT_EQ(table.losses.cellsNotNumbers, 2);
}

struct CsvReport {
  const char* name;
  std::string bytes;
  std::string message;
  Rows cells;
};

// Fields written as numbers that do not read are counted, the first one named, and
// stay "nan" instead of becoming other numbers; words and empty fields are not counted.
TEST_F(CsvTable, FieldsThatCannotBeReadAreReported) {
  // Rows and columns in the message count from 1, starting at the file's first record. Quoted
  // "2,5" in a comma file and "1,2,3" in a semicolon file both fail to read.
  const CsvReport reports[] = {
      {"a point file with a quoted decimal comma",
       "Stunden,Note\r\n1,\"2,5\"\r\n3,4.5.6\r\n",
       "2 cells could not be read as numbers and show as nan: the first, in row 2, column 2, "
       "reads \"2,5\".",
       {{kNan, kNan}, {kOne, kNan}, {kThree, kNan}}},
      {"a semicolon file with a number cut by a stray comma",
       "1;2\r\n1,2,3;4\r\n",
       "1 cell could not be read as a number and shows as nan: the first, in row 2, column 1, "
       "reads \"1,2,3\".",
       {{kOne, kTwo}, {kNan, kFour}}},
      {"empty fields and nan",
       "NAN,,nan\r\n1,2,3\r\n",
       "",
       {{kNan, kNan, kNan}, {kOne, kTwo, kThree}}},
  };
  // No reset between cases: each load empties the whole grid first, as tested above.
  for (const CsvReport& report : reports) {
    EXPECT_EQ(Load(report.bytes).result, FileResult::Done) << report.name;
    EXPECT_EQ(unread, report.message) << report.name;
    EXPECT_EQ(UsedArea(table), report.cells) << report.name;
  }
}

}  // namespace
}  // namespace grafyx
