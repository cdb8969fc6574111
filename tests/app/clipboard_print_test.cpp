/*
 * Tests the graph window's Copy, Paste and Print commands through the scripted interaction, which
 * holds the clipboard and answers the print and setup dialogs. The fixture draws a curve, reads
 * back the graph picture and finds controls and menu items by object name. The print tests check
 * the PDF files they write with the external pdftoppm and pdfinfo tools, for the layout of the
 * page and the title of each job.
 */
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProcess>

#include "app/clipboard_commands.h"
#include "app/command_connection.h"
#include "app/graph_output_fixture.h"
#include "support/pdf_text.h"
#include "windows/data_window.h"
#include "windows/function_values_window.h"
#include "windows/printer_output.h"

namespace grafyx {
namespace {

using ClipboardCommands = GraphOutputTest;

TEST_F(ClipboardCommands, CopyPutsExactlyTheGraphImageOnTheClipboard) {
  DrawCurve();
  Item("CopyGraph1").trigger();
  ASSERT_TRUE(ui.clipboardImage.has_value());
  const QImage drawn = GraphPicture();
  ASSERT_EQ(ui.clipboardImage->size(), drawn.size());
  // A largest channel difference of 0 means the clipboard holds the graph pixel for pixel.
  EXPECT_EQ(LargestChannelDifference(*ui.clipboardImage, drawn), 0);
}

TEST_F(ClipboardCommands, PasteWithTextOnTheClipboardSaysSoAndLeavesTheGraph) {
  DrawCurve();
  const QImage drawn = GraphPicture();
  ui.PutClipboardText(QStringLiteral("x^2"));
  Item("PasteGraph1").trigger();
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{kNotABitmap});
  EXPECT_EQ(LargestChannelDifference(GraphPicture(), drawn), 0);
}

TEST_F(ClipboardCommands, APastedBitmapIsStretchedToTheGraphImage) {
  // The 100 by 50 picture has a red top-left quarter, a blue bottom-right quarter and green
  // elsewhere, so after stretching, each quarter's centre shows its colour.
  QImage pasted(100, 50, QImage::Format_RGB32);
  pasted.fill(Qt::green);
  {
    QPainter p(&pasted);
    p.fillRect(0, 0, 50, 25, Qt::red);
    p.fillRect(50, 25, 50, 25, Qt::blue);
  }
  const QSize before = GraphPicture().size();
  ui.PutClipboardImage(pasted);
  Item("PasteGraph1").trigger();
  const QImage graph = GraphPicture();
  ASSERT_EQ(graph.size(), before);
  const int w = graph.width();
  const int h = graph.height();
  EXPECT_EQ(graph.pixel(w / 4, h / 4), qRgb(255, 0, 0));
  EXPECT_EQ(graph.pixel(3 * w / 4, h / 4), qRgb(0, 255, 0));
  EXPECT_EQ(graph.pixel(3 * w / 4, 3 * h / 4), qRgb(0, 0, 255));
  EXPECT_EQ(graph.pixel(w - 1, h - 1), qRgb(0, 0, 255));
  // The corner pixels show that the pasted picture reaches every edge, not only the inside of the
  // outline.
  EXPECT_EQ(graph.pixel(0, 0), qRgb(255, 0, 0)) << "the picture covers the outline";
  EXPECT_TRUE(ui.Messages().empty());
}

// The clipboard commands need the graph window and the seam alone: made and connected
// here without the rest of the program, Paste Graph runs through the connection's
// stopping wrapper and tells of a clipboard without a picture.
TEST(ClipboardArea, WorksWithTheGraphWindowAndTheSeamAlone) {
  AppState state;
  ScriptedInteraction seam;
  // A single AppState serves as every part the graph window takes.
  GraphWindow screen(GraphWindowParts(state, state, state, state, state, state, state, state),
                     seam);
  int stoppingRuns = 0;
  // The wrapper counts its runs before running the command, so one run proves that Paste Graph
  // went through it.
  const CommandConnection connection(seam, [&stoppingRuns](std::function<void()> command) {
    ++stoppingRuns;
    command();
  });
  grafyx::ClipboardCommands clipboard(seam, screen);
  clipboard.Connect(connection);
  seam.PutClipboardText(QStringLiteral("x^2"));
  ChildOf<QAction>(screen, "PasteGraph1").trigger();
  EXPECT_EQ(stoppingRuns, 1);
  EXPECT_EQ(seam.Messages(), std::vector<std::string>{kNotABitmap});
  // Nothing unscripted was asked of the seam.
  EXPECT_TRUE(seam.unexpected.empty());
}

TEST(GraphPrintRect, FromThirtyToFourFifthsOfThePageWidthAtTheGraphsProportions) {
  const QRect r = GraphPrintRect(4800, QSize(1000, 500));
  EXPECT_EQ(r.left(), 30);
  EXPECT_EQ(r.top(), 30);
  // The right edge is 0.8 x 4800 = 3840, and the bottom is that edge times the graph's
  // proportions: 3840 x 500 / 1000 = 1920.
  EXPECT_EQ(r.right() + 1, 3840);
  EXPECT_EQ(r.bottom() + 1, 1920);
  // 0.8 x 4801 = 3840.8 and 3841 x 0.3 = 1152.3.
  const QRect odd = GraphPrintRect(4801, QSize(1000, 300));
  EXPECT_EQ(odd.right() + 1, 3841);
  EXPECT_EQ(odd.bottom() + 1, 1152);
}

class PrintCommands : public GraphOutputTest {
 protected:
  // The first page rendered at a low resolution.
  QImage RenderedPage(const QString& pdf) {
    // With -singlefile, pdftoppm writes prefix.png without a page number; 30 dots per inch keeps
    // the scan below small.
    const QString prefix = Path("page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, prefix});
    EXPECT_TRUE(render.waitForFinished(30000));
    return QImage(prefix + QStringLiteral(".png"));
  }
};

TEST_F(PrintCommands, PrintGraphPrintsOnePageWithTheGraphInFourFifthsOfItsWidth) {
  DrawCurve();
  ui.AnswerPrintToPdf(Path("graph.pdf"));
  Item("PrintGraph1").trigger();
  EXPECT_EQ(PdfPageCount(Path("graph.pdf")), 1);
  const QImage page = RenderedPage(Path("graph.pdf"));
  ASSERT_FALSE(page.isNull());
  int leftmost = page.width();
  int rightmost = -1;
  // Every pixel darker than grey 200 counts as printed; the leftmost and rightmost of them give
  // the graph's extent.
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 200) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
  }
  ASSERT_GE(rightmost, 0) << "something was printed";
  // The printable area starts at the page margin; within it the graph spans 30 printer
  // pixels to 0.8 of its width.
  EXPECT_LT(rightmost, page.width() * 0.85);
  EXPECT_GT(rightmost, page.width() * 0.5);
  EXPECT_LT(leftmost, page.width() * 0.15);
  // The draw button, the panel and the status bar are shown again after printing.
  EXPECT_TRUE(Child<QPushButton>("Draw2Btn").isVisible());
  EXPECT_TRUE(Child<QFrame>("Panel8").isVisible());
  EXPECT_TRUE(Child<QLabel>("StatusBar1").isVisible());
}

TEST_F(PrintCommands, ACancelledPrintPrintsNothingAndBringsTheControlsBack) {
  DrawCurve();
  ui.AnswerPrint(false);
  Item("PrintGraph1").trigger();
  // A cancelled print leaves the print dialog as the last thing asked of the user.
  EXPECT_EQ(ui.log.back(), "print");
  EXPECT_TRUE(Child<QPushButton>("Draw2Btn").isVisible());
  EXPECT_TRUE(Child<QLabel>("StatusBar1").isVisible());
  EXPECT_FALSE(Child<QPushButton>("DrawBtn").isVisible());
}

// The job's name is the document's title in a PDF file, as pdfinfo reads it.
QString PdfTitle(const QString& pdf) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  // A timeout gives an empty title; mid(6) drops the six characters of "Title:".
  if (!info.waitForFinished(30000)) return {};
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
  }
  return {};
}

// Each print job is named after what it prints, so a printer that writes PDF files does
// not give the graph and a listing the same file.
TEST_F(PrintCommands, EachPrintJobIsNamedAfterWhatItPrints) {
  DrawCurve();
  ui.AnswerPrintToPdf(Path("graph.pdf"));
  Item("PrintGraph1").trigger();
  // The function values window is opened so that its own Print item can be triggered.
  Item("ListFunctionvalues1").trigger();
  ui.AnswerPrintToPdf(Path("values.pdf"));
  ChildOf<QAction>(*program().functionValues(), "Print1").trigger();
  EXPECT_EQ(PdfTitle(Path("graph.pdf")).toStdString(), "Graph");
  EXPECT_EQ(PdfTitle(Path("values.pdf")).toStdString(), "Function Values");

  // Choice 4 switches to the data mode, whose Data Table item opens the data window.
  ClickChoice('4');
  Item("DataTable1").trigger();
  ui.AnswerPrintToPdf(Path("table.pdf"));
  ChildOf<QAction>(*program().dataWindow(), "Print1").trigger();
  EXPECT_EQ(PdfTitle(Path("table.pdf")).toStdString(), "Data Table");
  ui.log.clear();  // the data mode's message
}

TEST_F(PrintCommands, PrinterSetUpRunsTheSetUpDialogOnTheSamePrinter) {
  // The setup dialog is accepted; the last log entry shows which dialog ran.
  ui.AnswerPrint(true);
  Item("PrinterSetUp1").trigger();
  EXPECT_EQ(ui.log.back(), "printer setup");
}

}  // namespace
}  // namespace grafyx
