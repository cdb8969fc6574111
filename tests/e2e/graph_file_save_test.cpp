/*
 * Two parameterised suites save the graph through the File menu and Qt's own save dialog, then
 * check what the temporary folder holds. Each test sets out its dialog answers before choosing the
 * menu command, because the modal dialog is shown inside that command. The first suite puts an
 * x.bmp in the folder beforehand and answers the replace question both ways. The second saves the
 * bare name "graph" under each file type and checks the file's name and first bytes.
 */
#include <QFile>
#include <QWidget>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/graph_window.h"

namespace grafyx::e2e {

namespace {

constexpr const char* kSaveFullGraph = "IncludeAxisLabels1";
constexpr const char* kSaveInsideRectangle = "SaveInsideRectangle";

// The command is the last step of a three-level path given by object names: File1, then
// SaveGraph1, then `command`.
void SaveGraphThroughMenu(GraphWindow& window, const char* command) {
  ChooseMenuItem(window, {"File1", "SaveGraph1", command});
}

struct ReplaceCase {
  const char* answer;
  bool replaces;
};

// gtest calls this to print a parameter in failure messages; the answer alone tells the two cases
// apart.
void PrintTo(const ReplaceCase& c, std::ostream* out) {
  *out << c.answer;
}

class SaveFullGraphBesideBmp : public ProgramRun,
                               public ::testing::WithParamInterface<ReplaceCase> {};

// A bare name gets ".bmp"; the file that name then stands for is not replaced unasked.
TEST_P(SaveFullGraphBesideBmp, AsksBeforeReplacingIt) {
  const ReplaceCase c = GetParam();
  const QByteArray before("an older picture");
  {
    QFile old(PathOf(QStringLiteral("x.bmp")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(before);
  }
  // There is no wait for the answers here; TearDown reports any expected answer that never came.
  const bool ran = Run([&] {
    ChooseOnMainMenu('1');
    answers->Expect("Save Graph as", SaveAs(PathOf(QStringLiteral("x"))));
    answers->Expect("the question whether to replace x.bmp", [&c](QWidget& box) {
      EXPECT_TRUE(DialogText(box).contains(
          QStringLiteral("x.bmp already exists. Do you want to replace it?")))
          << DialogText(box).toStdString();
      ClickButton(box, QString::fromUtf8(c.answer));
    });
    // Qt's own dialog stays open after No, for another name.
    answers->MayFollow("Save Graph as, again", Dismiss());
    SaveGraphThroughMenu(*program().graphWindow(), kSaveFullGraph);
  });
  ASSERT_TRUE(ran);
  // The names are joined with ", ", so equality with "x.bmp" means no second file, such as a bare
  // "x", was written beside it.
  EXPECT_EQ(FilesInFolder(), "x.bmp");
  const QByteArray after = ContentsOf(QStringLiteral("x.bmp"));
  // With "Yes" the file is written over and must start as a BMP does; with "No" it must keep its
  // old bytes exactly.
  if (c.replaces) {
    EXPECT_TRUE(after.startsWith("BM"));
  } else {
    EXPECT_TRUE(after == before) << "x.bmp was changed";
  }
}

// The generator makes the test names from the answers, giving the cases No and Yes; these must
// stay unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Answers, SaveFullGraphBesideBmp,
                         ::testing::Values(ReplaceCase{"No", false}, ReplaceCase{"Yes", true}),
                         [](const auto& info) { return std::string(info.param.answer); });

struct FileTypeCase {
  const char* name;
  const char* command;
  const char* type;  // chosen in the dialog's type box; none keeps the first
  const char* written;
  const char* startsWith;  // the written file's own mark of its format
};

// Prints the case's own name, which also names the test.
void PrintTo(const FileTypeCase& c, std::ostream* out) {
  *out << c.name;
}

class ChosenFileType : public ProgramRun, public ::testing::WithParamInterface<FileTypeCase> {};

// A name typed without an ending takes the ending of the file type chosen in the dialog.
TEST_P(ChosenFileType, GivesABareNameItsEnding) {
  const FileTypeCase c = GetParam();
  const bool ran = Run([&] {
    ChooseOnMainMenu('1');
    answers->Expect("Save Graph as",
                    SaveAs(PathOf(QStringLiteral("graph")), QString::fromUtf8(c.type)));
    SaveGraphThroughMenu(*program().graphWindow(), c.command);
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(FilesInFolder(), c.written);
  const QByteArray written = ContentsOf(QString::fromUtf8(c.written));
  // On failure, the first 16 bytes are shown in hex.
  EXPECT_TRUE(written.startsWith(c.startsWith)) << written.left(16).toHex().data();
}

// An empty type skips choosing in the type box, so the dialog's first type applies; that type must
// give ".bmp".
INSTANTIATE_TEST_SUITE_P(
    Types, ChosenFileType,
    ::testing::Values(FileTypeCase{"FullGraphFirstType", kSaveFullGraph, "", "graph.bmp", "BM"},
                      FileTypeCase{"FullGraphSvg", kSaveFullGraph, "SVG images (*.svg)",
                                   "graph.svg", "<?xml"},
                      FileTypeCase{"FullGraphPng", kSaveFullGraph, "PNG images (*.png *.PNG)",
                                   "graph.png", "\x89PNG"},
                      FileTypeCase{"InsideRectanglePng", kSaveInsideRectangle,
                                   "PNG images (*.png *.PNG)", "graph.png", "\x89PNG"},
                      FileTypeCase{"InsideRectanglePdf", kSaveInsideRectangle,
                                   "PDF documents (*.pdf)", "graph.pdf", "%PDF"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace grafyx::e2e
