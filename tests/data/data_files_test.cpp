#include "data/data_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/data_file_kind.h"
#include "state/app_state.h"
#include "table_fixture.h"

namespace grafyx {
namespace {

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
  for (const auto& [name, kind] : names) EXPECT_EQ(DataFileKindOf(name), kind) << name;
}

class DataFiles : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const {
    return dir.filePath(name.c_str()).toStdString();
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  QTemporaryDir dir;
  AppState state;
};

TEST_F(DataFiles, OpenLoadsByTheEnding) {
  Put(Path("t.txt"), "1 2\r\n");
  Put(Path("c.CSV"), "2*3,4\r\n");
  Put(Path("m.Txt"), "1 2\r\n");
  DataTable table;
  EXPECT_EQ(OpenDataFile(table, Path("t.txt"), state).result, FileResult::Done);
  EXPECT_EQ(UsedArea(table), (Rows{{"      1.0000", "      2.0000"}}));

  EXPECT_EQ(OpenDataFile(table, Path("c.CSV"), state).result, FileResult::Done);
  EXPECT_EQ(UsedArea(table), (Rows{{"      6.0000", "      4.0000"}}));
  EXPECT_EQ(table.dataFileName, Path("c.CSV"));

  const FileOutcome other = OpenDataFile(table, Path("m.Txt"), state);
  EXPECT_EQ(other.result, FileResult::NothingDone);
  EXPECT_EQ(other.message, "");
  EXPECT_EQ(table.dataFileName, Path("c.CSV")) << "the table is left as it was";
}

TEST_F(DataFiles, AMissingCommaSeparatedFileLoadsNothing) {
  DataTable table = TableOf({{"1", "2"}});
  const FileOutcome outcome = OpenDataFile(table, Path("gone.csv"), state);
  EXPECT_EQ(outcome.result, FileResult::Failed);
  EXPECT_EQ(outcome.message, "File handling error...");
  EXPECT_FALSE(table.hasData || table.saved);
  EXPECT_EQ(table.dataFileName, "");
}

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
  const Rows saved = UsedArea(table);
  DataTable back;
  OpenDataFile(back, Path("out.txt"), state);
  EXPECT_EQ(UsedArea(back), saved);
}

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

TEST_F(DataFiles, SaveWithoutAnyValueWritesNothing) {
  DataTable table = TableOf({{"nan", "x+"}});
  table.dataFileName = Path("none.txt");
  table.saved = true;
  EXPECT_EQ(SaveDataFile(table, state).result, FileResult::NothingDone);
  EXPECT_FALSE(table.saved);
  EXPECT_FALSE(std::filesystem::exists(Path("none.txt")));

  table.dataFileName.clear();
  table = TableOf({{"1"}});
  EXPECT_EQ(SaveDataFile(table, state).result, FileResult::NothingDone) << "no name chosen";
}

TEST_F(DataFiles, AnUnwritableFolderIsReportedAndSavedIsUnchanged) {
  Put(Path("plain"), "not a folder");
  DataTable table = TableOf({{"1", "2"}});
  table.dataFileName = Path("plain") + "/t.txt";
  const FileOutcome outcome = SaveDataFile(table, state);
  EXPECT_EQ(outcome.result, FileResult::Failed);
  EXPECT_NE(outcome.message.find("Unable to save the file \"" + table.dataFileName + "\""),
            std::string::npos)
      << outcome.message;
  EXPECT_FALSE(table.saved);
}

// Files may grow no further than `bytes` while it lives: a write beyond fails as on a
// full disk.
class FileSizeLimit {
 public:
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
  rlimit old_{};
  void (*old_handler_)(int);
};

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

TEST_F(DataFiles, FilesKeepThePointUnderACommaLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing: run scripts/setup.sh";
  Put(Path("in.txt"), "1.5 -2.25e1\r\n");
  DataTable table;
  OpenDataFile(table, Path("in.txt"), state);
  table.dataFileName = Path("out.txt");
  SaveDataFile(table, state);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Bytes(Path("out.txt")), "      1.5000    -22.5000\r\n");
}

}  // namespace
}  // namespace grafyx
