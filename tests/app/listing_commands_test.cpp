/*
 * Tests the listing windows' file, print and edit commands, mainly in the function-values window.
 * Save and Save As are also checked in the windows behind Zeros and Series. ListingCommands
 * reaches the window's actions and text box by object name. It counts "save Save As" log lines to
 * tell how many times a file name was asked for. Each test draws a curve first, or leaves the
 * listing empty, then opens the listing.
 */
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/graph_output_fixture.h"
#include "output/listing_layout.h"
#include "support/pdf_text.h"
#include "windows/function_values_window.h"
#include "windows/series_window.h"

namespace grafyx {
namespace {

class ListingCommands : public GraphOutputTest {
 protected:
  FunctionValuesWindow& List() { return *program().functionValues(); }
  QAction& ListItem(const char* name) { return ChildOf<QAction>(List(), name); }
  QPlainTextEdit& Box() { return ChildOf<QPlainTextEdit>(List(), "Values"); }
  void OpenList() { Item("ListFunctionvalues1").trigger(); }
  QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }
  // Counts exact matches only. The tests use it to count how often the Save As file dialog was
  // shown.
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(ui.log.begin(), ui.log.end(), entry));
  }
};

TEST_F(ListingCommands, SaveAsksForANameOnceThenWritesTheSameFileWithoutAsking) {
  DrawCurve();
  OpenList();
  ui.AnswerFile(Path("values.txt"));
  ListItem("Save1").trigger();
  EXPECT_EQ(Count("save Save As"), 1);
  EXPECT_EQ(List().windowTitle(), " Function Values  values.txt");
  const QStringList rows = List().Lines();
  ASSERT_GT(rows.size(), 50);
  // The file holds every row followed by CRLF, including the last row.
  EXPECT_EQ(Read(Path("values.txt")), (rows.join("\r\n") + "\r\n").toUtf8());

  // The file is removed before the second Save, so finding it again proves that Save rewrote the
  // remembered path.
  QFile::remove(Path("values.txt"));
  ListItem("Save1").trigger();
  EXPECT_EQ(Count("save Save As"), 1) << "no second question";
  EXPECT_TRUE(QFile::exists(Path("values.txt")));

  // Opening the listing afresh forgets the name: the next Save asks again.
  OpenList();
  EXPECT_EQ(List().windowTitle(), "Function Values ");
  ui.AnswerFile(Path("again.txt"));
  ListItem("Save1").trigger();
  EXPECT_EQ(Count("save Save As"), 2);
  EXPECT_TRUE(QFile::exists(Path("again.txt")));
}

// The Newton-Raphson and series listings share that Save: after a Save As it writes the
// same file again without asking.
TEST_F(ListingCommands, NumericListingsSaveAgainToTheFileOfTheirSaveAs) {
  // Notes how many times a name was asked for, runs Save As, deletes the file, then runs Save.
  // Save must rewrite identical bytes without asking again. The early return keeps a failed delete
  // from passing by reading the old file.
  auto saveAsThenSave = [this](QWidget& window, const char* name) {
    SCOPED_TRACE(name);
    const int asked = Count("save Save As");
    ui.AnswerFile(Path(name));
    ChildOf<QAction>(window, "SaveAs1").trigger();
    const QByteArray written = Read(Path(name));
    EXPECT_FALSE(written.isEmpty());
    const bool removed = QFile::remove(Path(name));
    EXPECT_TRUE(removed);
    if (!removed) return;
    ChildOf<QAction>(window, "Save1").trigger();
    EXPECT_EQ(Count("save Save As"), asked + 1) << "no second question";
    EXPECT_EQ(Read(Path(name)), written) << "the same file, written again";
  };

  EnterFunction(QStringLiteral("x^2-2"));
  // Queued dialog answers are used in order. The first fills Edit1 with 1 and accepts. The second
  // runs the save checks inside the result dialog while it is open, then closes it.
  ui.AnswerDialog([](QDialog& d) {
    SetEditText(d, "Edit1", QStringLiteral("1"));
    return ModalResult::Ok;
  });
  ui.AnswerDialog([&](QDialog& d) {
    saveAsThenSave(d, "newton.txt");
    return ModalResult::Close;
  });
  Item("Zeros1").trigger();
  // Zero pending answers shows that both queued dialogs were actually shown.
  EXPECT_EQ(ui.PendingAnswers(), 0u);

  Item("Series1").trigger();
  state().termText = "1/(k*k)";
  QTest::mouseClick(&ChildOf<QPushButton>(*program().seriesWindow(), "Compute"), Qt::LeftButton);
  saveAsThenSave(*program().seriesWindow(), "series.txt");
}

TEST_F(ListingCommands, SaveAsOffersTheCurrentNameAndACancelKeepsIt) {
  DrawCurve();
  OpenList();
  ui.AnswerFile(Path("first.txt"));
  ListItem("SaveAs1").trigger();
  // An empty name is what a cancelled dialog returns: the earlier name and title must survive it.
  ui.AnswerFile(QString());
  ListItem("SaveAs1").trigger();
  EXPECT_EQ(List().fileName, Path("first.txt"));
  EXPECT_EQ(List().windowTitle(), " Function Values  first.txt");
}

TEST_F(ListingCommands, AFileThatCannotBeWrittenIsReportedAndTheRowsStay) {
  DrawCurve();
  OpenList();
  const QStringList rows = List().Lines();
  // A folder that does not exist makes the write fail. The error must be the last log line, and
  // the rows must stay.
  ui.AnswerFile(Path("no/such/folder/values.txt"));
  ListItem("SaveAs1").trigger();
  ASSERT_FALSE(ui.log.empty());
  EXPECT_EQ(ui.log.back().rfind("error ", 0), 0u);
  EXPECT_EQ(List().Lines(), rows);
}

// Nothing has been drawn, so the listing is empty and none of the three commands may ask, print or
// report.
TEST_F(ListingCommands, NothingHappensBeforeAnythingWasListed) {
  OpenList();
  ListItem("Save1").trigger();
  ListItem("SaveAs1").trigger();
  ListItem("Print1").trigger();
  EXPECT_TRUE(ui.log.empty());
}

TEST_F(ListingCommands, CutMovesTheSelectionToTheClipboardAndLeavesTheBoxReadOnly) {
  DrawCurve();
  OpenList();
  const QStringList rows = List().Lines();
  // With nothing selected, Cut and Copy must neither fill the clipboard nor make the box
  // read-only.
  ListItem("Cut1").trigger();
  ListItem("Copy1").trigger();
  EXPECT_TRUE(ui.clipboardText.isEmpty()) << "nothing selected, nothing done";
  EXPECT_FALSE(Box().isReadOnly());

  QTextCursor cursor(Box().document());
  // Two moves down from the start, keeping the anchor, select the first two rows with their line
  // breaks.
  cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  Box().setTextCursor(cursor);
  ListItem("Copy1").trigger();
  EXPECT_EQ(ui.clipboardText, rows[0] + "\n" + rows[1] + "\n");
  ui.clipboardText.clear();
  ListItem("Cut1").trigger();
  EXPECT_EQ(ui.clipboardText, rows[0] + "\n" + rows[1] + "\n");
  EXPECT_EQ(List().Lines(), rows.mid(2));
  EXPECT_TRUE(Box().isReadOnly());
}

TEST_F(ListingCommands, ExitHidesTheWindowAndKeepsTheRows) {
  DrawCurve();
  OpenList();
  const QStringList rows = List().Lines();
  ListItem("Exit1").trigger();
  EXPECT_FALSE(List().isVisible());
  EXPECT_TRUE(screen().isVisible());
  EXPECT_EQ(List().Lines(), rows);
}

// The simplified non-empty lines of a printed listing, pages run together.
QStringList PrintedLines(const QString& text) {
  // Form feeds are removed and spacing is simplified, and blank lines are dropped, so rows compare
  // without the page layout.
  QStringList lines;
  for (QString line : text.split('\n')) {
    line.remove('\f');
    line = line.simplified();
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

TEST_F(ListingCommands, ALongListingPrintsOnTwoPagesWithEveryRowOnce) {
  DrawCurve();
  OpenList();
  const QStringList rows = List().Lines();
  // The default drawn curve lists 101 rows, which is enough to need a second page.
  ASSERT_EQ(rows.size(), 101);
  ui.AnswerPrintToPdf(Path("values.pdf"));
  ListItem("Print1").trigger();
  EXPECT_EQ(PdfPageCount(Path("values.pdf")), 2);

  const QString text = PdfText(Path("values.pdf"));
  ASSERT_EQ(text.count('\f'), 2) << "two pages";
  const ListingHeading heading = FunctionValuesHeading(PlotMode::kRectangular);
  QStringList expected{heading.header.simplified(), heading.dashLine};
  for (const QString& row : rows) expected << row.simplified();
  EXPECT_EQ(PrintedLines(text), expected);
  // The second page starts with a row, not the header.
  const QStringList secondPage = PrintedLines(text.section('\f', 1, 1));
  ASSERT_FALSE(secondPage.isEmpty());
  // Index 0 is the header, 1 the dash line and 2 the first row. Above 2 means page two starts with
  // a later row, with no repeated heading.
  EXPECT_GT(expected.indexOf(secondPage.first()), 2);
}

}  // namespace
}  // namespace grafyx
