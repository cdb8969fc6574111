/*
 * Checks how data tables are loaded from and saved to disk through OpenDataFile and SaveDataFile,
 * with the file's kind taken from its name by DataFileKindOf. Each test gets a fresh temporary
 * folder and AppState from the DataFiles fixture. Put and Bytes move raw bytes, so expectations
 * compare exact file contents, "\r\n" line ends included. The checks cover the FileOutcome result
 * and message, the table's saved and hasData flags and dataFileName, the losses a load records,
 * and the stamp that ChangedSince compares with the disk. FileSizeLimit forces a failed write, and
 * the locale tests switch the C or Qt locale and put it back.
 */
#include "data/data_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QLocale>
#include <QTemporaryDir>
#include <chrono>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/data_file_kind.h"
#include "data/grid_editing.h"
#include "graph/value_rows.h"
#include "output/listing_file.h"
#include "output/listing_layout.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

// Only the last ending of the file's own name counts: "b.txt.bak" and "/d.txt/b" are Other, while
// "/d/.csv" is Csv. Case matters only as all-lower or all-upper, so "b.Txt" and "b.Csv" fall to
// Other.
TEST(DataFileKind, GoesByTheEndingOfTheFilesOwnName) {
  const std::pair<const char*, DataFileKind> names[] = {
      {"/a/b.txt", DataFileKind::Text},    {"b.TXT", DataFileKind::Text},
      {"b.dat", DataFileKind::Text},       {"/x/b.DAT", DataFileKind::Text},
      {"b.csv", DataFileKind::Csv},        {"b.CSV", DataFileKind::Csv},
      {"run.2024.csv", DataFileKind::Csv}, {"b.Txt", DataFileKind::Other},
      {"b.Csv", DataFileKind::Other},      {"b", DataFileKind::Other},
      {"/d.txt/b", DataFileKind::Other},   {"b.txt.bak", DataFileKind::Other},
      {"/d/.csv", DataFileKind::Csv},
  };
  // The name is streamed with a failure so the entry that broke can be told from the others.
  for (const auto& [name, kind] : names) EXPECT_EQ(DataFileKindOf(name), kind) << name;
}

class DataFiles : public ::testing::Test {
 protected:
  // Every file a test makes lives in the fixture's temporary folder, so tests cannot see each
  // other's files.
  std::string Path(const std::string& name) const {
    return dir.filePath(name.c_str()).toStdString();
  }
  // Binary mode keeps "\r\n" as written. A missing file yields an empty string, because the stream
  // fails and both iterators meet at once.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // any later call reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  QTemporaryDir dir;
  AppState state;
};

// ".CSV" loads as comma separated and its "2*3" is evaluated to 6. "m.Txt" is Other, so the open
// does nothing, reports nothing and leaves the table as it was.
TEST_F(DataFiles, OpenLoadsByTheEnding) {
  Put(Path("t.txt"), "1 2\r\n");
  Put(Path("c.CSV"), "2*3,4\r\n");
  Put(Path("m.Txt"), "1 2\r\n");
  DataTable table;
  EXPECT_EQ(OpenDataFile(table, Path("t.txt"), state).result, FileResult::Done);
  // Loaded cells take the twelve-wide, four-decimal cell form, so "1" reads "      1.0000".
  EXPECT_EQ(UsedArea(table), (Rows{{"      1.0000", "      2.0000"}}));

  EXPECT_EQ(OpenDataFile(table, Path("c.CSV"), state).result, FileResult::Done);
  EXPECT_EQ(UsedArea(table), (Rows{{"      6.0000", "      4.0000"}}));
  EXPECT_EQ(table.dataFileName, Path("c.CSV"));

  const FileOutcome other = OpenDataFile(table, Path("m.Txt"), state);
  EXPECT_EQ(other.result, FileResult::NothingDone);
  EXPECT_EQ(other.message, "");
  EXPECT_EQ(table.dataFileName, Path("c.CSV")) << "the table is left as it was";
}

// A failed open still clears the table: the earlier {1, 2} contents go, hasData and saved end
// false and the name is emptied.
TEST_F(DataFiles, AMissingCommaSeparatedFileLoadsNothing) {
  DataTable table = TableOf({{"1", "2"}});
  const FileOutcome outcome = OpenDataFile(table, Path("gone.csv"), state);
  EXPECT_EQ(outcome.result, FileResult::Failed);
  EXPECT_EQ(outcome.message, "File handling error...");
  EXPECT_FALSE(table.hasData || table.saved);
  EXPECT_EQ(table.dataFileName, "");
}

// Save checks the table first. "2*3" becomes 6, the empty cell inside the used area becomes nan,
// and 1E80, too wide for twelve characters, is written in E-form. Loading the file back gives the
// same used area.
TEST_F(DataFiles, SaveWritesTheCheckedTableAndReadsBack) {
  DataTable table = TableOf({{"1", "2*3"}, {"", "1000000"}, {"1E80", "-0.5"}});
  table.dataFileName = Path("out.txt");
  const FileOutcome outcome = SaveDataFile(table, state);
  EXPECT_EQ(outcome.result, FileResult::Done);
  EXPECT_TRUE(table.saved);
  EXPECT_EQ(Bytes(Path("out.txt")),
            "      1.0000      6.0000\r\n"
            "         nan 1000000.0000\r\n"
            "       1E+80     -0.5000\r\n");
  // The expected rows are taken after the save because the save has already rewritten the cells
  // into their checked form.
  const Rows saved = UsedArea(table);
  DataTable back;
  OpenDataFile(back, Path("out.txt"), state);
  EXPECT_EQ(UsedArea(back), saved);
}

// Comma-separated output has no padding. "x+" is written as nan and 0.00004 rounds to 0.0000,
// whichever case the ending is written in.
TEST_F(DataFiles, SaveUnderACsvNameWritesCommaSeparatedValues) {
  for (const char* name : {"out.csv", "OUT.CSV"}) {
    DataTable table = TableOf({{"1", "2*3", "x+"}, {"-1000000", "0.00004", "1E80"}});
    table.dataFileName = Path(name);
    EXPECT_EQ(SaveDataFile(table, state).result, FileResult::Done) << name;
    EXPECT_EQ(Bytes(Path(name)), "1.0000,6.0000,nan\r\n-1000000.0000,0.0000,1E+80\r\n") << name;
    const Rows saved = UsedArea(table);
    DataTable back;
    OpenDataFile(back, Path(name), state);
    EXPECT_EQ(UsedArea(back), saved) << name;
  }
}

// With no value in the table there is nothing to write: saved is cleared even though it was set,
// and no file is created.
TEST_F(DataFiles, SaveWithoutAnyValueWritesNothing) {
  DataTable table = TableOf({{"nan", "x+"}});
  table.dataFileName = Path("none.txt");
  table.saved = true;
  EXPECT_EQ(SaveDataFile(table, state).result, FileResult::NothingDone);
  EXPECT_FALSE(table.saved);
  EXPECT_FALSE(std::filesystem::exists(Path("none.txt")));

  table.dataFileName.clear();
  table = TableOf({{"1"}});
  // TableOf gives a table without a file name, and Save then does nothing either.
  EXPECT_EQ(SaveDataFile(table, state).result, FileResult::NothingDone) << "no name chosen";
}

TEST_F(DataFiles, AnUnwritableFolderIsReportedAndSavedIsUnchanged) {
  // A plain file standing where the folder should be makes the path impossible to write.
  Put(Path("plain"), "not a folder");
  DataTable table = TableOf({{"1", "2"}});
  table.dataFileName = Path("plain") + "/t.txt";
  const FileOutcome outcome = SaveDataFile(table, state);
  EXPECT_EQ(outcome.result, FileResult::Failed);
  // The message is searched rather than matched whole, since only its opening with the quoted path
  // is fixed here.
  EXPECT_NE(outcome.message.find("Unable to save the file \"" + table.dataFileName + "\""),
            std::string::npos)
      << outcome.message;
  EXPECT_FALSE(table.saved);
}

// Files may grow no further than `bytes` while it lives: a write beyond fails as on a
// full disk.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored first: with the default action, going past RLIMIT_FSIZE would end the
  // process, while ignored the write just fails. Only the soft limit is lowered and the hard limit
  // is kept, so the destructor can raise it again.
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  // The limits as found, put back by the destructor.
  rlimit old_{};
  // The SIGXFSZ action as found, put back after the limit is restored.
  void (*old_handler_)(int);
};

// Each of the 200 rows is written as 38 bytes (three twelve-wide cells and "\r\n"), 7600 in all,
// well past the 1000-byte limit. The save must fail with the partial-write message, keep the
// earlier file's bytes, and leave no other file in the folder.
TEST_F(DataFiles, AFailedSaveLeavesThePreviousFileAsItWas) {
  const std::string previous = "      1.0000      2.0000\r\n";
  Put(Path("keep.txt"), previous);
  Rows rows(200, std::vector<std::string>{"1", "2", "3"});
  DataTable table = TableOf(rows);
  table.dataFileName = Path("keep.txt");
  FileOutcome outcome;
  {
    FileSizeLimit limit(1000);  // the new table needs about 7 KB
    outcome = SaveDataFile(table, state);
  }
  EXPECT_EQ(outcome.result, FileResult::Failed);
  EXPECT_EQ(outcome.message,
            "Unable to save the file \"" + table.dataFileName +
                "\": the table could be written only in part; the disk may be full");
  EXPECT_FALSE(table.saved);
  EXPECT_EQ(Bytes(Path("keep.txt")), previous);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "keep.txt") << "left behind: " << name;
  }
}

// Under a C locale that writes a decimal comma, the file must still be read and written with
// points. The assertion stops the test if that locale cannot be set.
TEST_F(DataFiles, FilesKeepThePointUnderACommaLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing: run scripts/setup.sh";
  Put(Path("in.txt"), "1.5 -2.25e1\r\n");
  DataTable table;
  OpenDataFile(table, Path("in.txt"), state);
  table.dataFileName = Path("out.txt");
  SaveDataFile(table, state);
  // The C locale is put back before the comparison so the checks and later tests run under it.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Bytes(Path("out.txt")), "      1.5000    -22.5000\r\n");
}

}  // namespace
}  // namespace grafyx

namespace grafyx {
namespace {

class DataFilesInALocale : public DataFiles {
 protected:
  // Resetting the Qt default to C after every test keeps a failed check from leaving the German
  // locale to the tests that follow.
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// A function-values listing as the program saves it where numbers are written with a
// decimal comma: its heading and rule stay "nan" as text cells do, its rows read whole.
TEST_F(DataFilesInALocale, AListingSavedWithDecimalCommasOpensThere) {
  using Form = ValueRow::Form;
  // A rectangular listing: its heading and dash rule, then rows written with ',' as the decimal
  // mark. The last row is in parametric form and carries three values.
  const ListingHeading heading = FunctionValuesHeading(PlotMode::kRectangular);
  const QStringList lines = {
      heading.header,
      heading.dashLine,
      QString::fromStdString(FormatRow({Form::RectangularFirst, -5, -4.25}, ',')),
      QString::fromStdString(FormatRow({Form::Rectangular, -4.5, 0.0625}, ',')),
      QString::fromStdString(FormatRow({Form::Rectangular, 2, 1234567}, ',')),  // E-form
      QString::fromStdString(FormatRow({Form::Parametric, 0.5, 1.5, -2.5}, ',')),
  };
  // An empty QString from WriteListingFile means the file was written.
  ASSERT_EQ(WriteListingFile(QString::fromStdString(Path("values.txt")), lines), QString());

  // Under the German Qt locale the comma rows read whole, with no message. "1234567" in E-form
  // reads back as 1235000, the digits its written form keeps.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  DataTable table;
  const FileOutcome outcome = OpenDataFile(table, Path("values.txt"), state);
  EXPECT_EQ(outcome.result, FileResult::Done);
  EXPECT_EQ(outcome.message, "");
  const std::string nan = "nan";
  // The heading gives two nan cells and the rule one. Only the parametric row fills column 3.
  EXPECT_EQ(UsedArea(table), (Rows{{nan, nan, ""},
                                   {nan, "", ""},
                                   {"     -5.0000", "     -4.2500", ""},
                                   {"     -4.5000", "      0.0625", ""},
                                   {"      2.0000", "1235000.0000", ""},
                                   {"      0.5000", "      1.5000", "     -2.5000"}}));

  // Where numbers are written with a point the same file is not taken for other numbers:
  // its cells are reported.
  QLocale::setDefault(QLocale::c());
  // Under the C locale none of the comma numbers read: two values in each of rows 3 to 5 and three
  // in row 6 make 9. The heading's words are not among them.
  const FileOutcome elsewhere = OpenDataFile(table, Path("values.txt"), state);
  EXPECT_EQ(elsewhere.message,
            "9 cells could not be read as numbers and show as nan: the first, in row 3, "
            "column 1, reads \"-5,000\".");
  EXPECT_EQ(table.grid.Cell(1, 3), nan);
}

// One file's text with the message and cells its load must give; name labels failures.
struct TextReading {
  const char* name;
  const char* bytes;
  std::string message;
  Rows cells;
};

// Under a decimal comma, a file that writes its numbers with points keeps to them; a
// decimal comma in it is reported, as any other run written as a number that does not
// read. Words and "nan" are not.
TEST_F(DataFilesInALocale, TextCellsThatCannotBeReadAreReported) {
  // "2,5" is reported because the file's other numbers use points. A file with commas only reads
  // under the comma. "hours", "marks" and "nan" are not reported, while "1.2.3" and "-7x" are,
  // which makes 2.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const TextReading readings[] = {
      {"points and a comma",
       "1.5 2,5\r\n3 4\r\n",
       "1 cell could not be read as a number and shows as nan: the first, in row 1, column 2, "
       "reads \"2,5\".",
       {{"      1.5000", "nan"}, {"      3.0000", "      4.0000"}}},
      {"commas only",
       "1,5 2\r\n-0,25 4e1\r\n",
       "",
       {{"      1.5000", "      2.0000"}, {"     -0.2500", "     40.0000"}}},
      {"words, nan and broken numbers",
       "hours marks\r\nnan 1.2.3\r\n-7x 3\r\n",
       "2 cells could not be read as numbers and show as nan: the first, in row 2, column 2, "
       "reads \"1.2.3\".",
       {{"nan", "nan"}, {"nan", "nan"}, {"nan", "      3.0000"}}},
  };
  // Each reading rewrites the same file and loads into a new table.
  for (const TextReading& reading : readings) {
    Put(Path("t.txt"), reading.bytes);
    DataTable table;
    EXPECT_EQ(OpenDataFile(table, Path("t.txt"), state).message, reading.message) << reading.name;
    EXPECT_EQ(UsedArea(table), reading.cells) << reading.name;
  }
}

// A file to load and the losses its load must record.
struct LossCase {
  const char* name;
  const char* file;
  const char* bytes;
  LoadLosses losses;
};

// What a save over the loaded file would lose: nothing for what the program writes itself.
TEST_F(DataFiles, ALoadNotesWhatASaveOverItsFileWouldLose) {
  // "precise.csv" has six values per row: the sixth of each of its two rows is left out (2), and
  // 3.14159265, 2.718281828, 1e-5 and 0.00012 carry more digits than the cell form keeps (4). "x
  // y" gives two cells that are not numbers, and in "cut.txt" 0.12345 and 1e-7 are cut.
  const LossCase cases[] = {
      {"the program's own text table", "own.txt", "      1.5000         nan\r\n", {}},
      {"the program's own csv", "own.csv", "1.5000,nan,-2.0000\r\n1E+80,,3\r\n", {}},
      {"columns and digits",
       "precise.csv",
       "3.14159265,2.718281828,1,2,3,6\r\n1e-5,0.00012,4,5,6,7\r\n",
       {2, 4, 0, false}},
      {"a heading", "head.txt", "x y\r\n1 2\r\n", {0, 0, 2, false}},
      {"semicolons", "semi.csv", "1,5;2\r\n", {0, 0, 0, true}},
      {"digits of a text table", "cut.txt", "0.12345 1e-7 2\r\n", {0, 2, 0, false}},
  };
  for (const LossCase& c : cases) {
    Put(Path(c.file), c.bytes);
    DataTable table;
    // ASSERT stops the loop at a failed open, since the checks below would read a table that never
    // loaded.
    ASSERT_EQ(OpenDataFile(table, Path(c.file), state).result, FileResult::Done) << c.name;
    EXPECT_EQ(table.losses.valuesLeftOut, c.losses.valuesLeftOut) << c.name;
    EXPECT_EQ(table.losses.valuesCut, c.losses.valuesCut) << c.name;
    EXPECT_EQ(table.losses.cellsNotNumbers, c.losses.cellsNotNumbers) << c.name;
    EXPECT_EQ(table.losses.otherForm, c.losses.otherForm) << c.name;
    EXPECT_EQ(table.losses.Any(), c.losses.Any()) << c.name;
    // Saved, the file holds the table as it stands.
    CommitEdit(table, 1, 1, "9", state);
    ASSERT_EQ(SaveDataFile(table, state).result, FileResult::Done) << c.name;
    EXPECT_FALSE(table.losses.Any()) << c.name;
  }
}

// The stamp of a loaded or saved file tells of another program's save since; a file
// since removed holds nothing to lose.
TEST_F(DataFiles, AFileChangedOnDiskSinceItsLoadOrSaveIsNoticed) {
  // ChangedSince is false right after the load and for any other path. Rewriting the file with a
  // new size makes it true, and a save restamps it.
  Put(Path("t.txt"), "1 2\r\n");
  DataTable table;
  OpenDataFile(table, Path("t.txt"), state);
  EXPECT_FALSE(ChangedSince(table.stamp, Path("t.txt")));
  EXPECT_FALSE(ChangedSince(table.stamp, Path("other.txt"))) << "not the stamped file";

  Put(Path("t.txt"), "1 2 3\r\n");
  EXPECT_TRUE(ChangedSince(table.stamp, Path("t.txt")));
  ASSERT_EQ(SaveDataFile(table, state).result, FileResult::Done);
  EXPECT_FALSE(ChangedSince(table.stamp, Path("t.txt"))) << "saved: stamped anew";

  // The same size, only another time.
  std::filesystem::last_write_time(
      Path("t.txt"), std::filesystem::last_write_time(Path("t.txt")) - std::chrono::seconds(5));
  // The file's time moves back five seconds with its size unchanged, which is still taken as a
  // change.
  EXPECT_TRUE(ChangedSince(table.stamp, Path("t.txt")));
  std::filesystem::remove(Path("t.txt"));
  // Once the file is gone, nothing on disk would be lost.
  EXPECT_FALSE(ChangedSince(table.stamp, Path("t.txt")));
}

}  // namespace
}  // namespace grafyx
