/*
 * Tests saving the drawn graph as SVG or PDF, either by calling SaveGraphAsVector directly or by
 * triggering the two save menu items with a scripted file answer. DrawTitledParabola sets up each
 * test: it draws y = x^2 with a title, both axis captions and parameters, all entered through
 * answered dialogs. ReadSvg walks the written SVG with an XML stream reader, counting stroke and
 * image elements and collecting the text of every text element. Those texts are checked against
 * the tick labels from FormatXTick and FormatYTick and against the captions. Each test takes its
 * bitmap snapshot before saving, renders the file back and allows under one percent of its pixels
 * to differ from that snapshot.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <set>

#include "app/vector_graph_save.h"
#include "graph/axes.h"
#include "support/gui_fixture.h"
#include "support/picture_compare.h"
#include "windows/graph_window.h"

namespace grafyx {
namespace {

// The texts of an SVG file and how many stroke elements it has.
struct SvgTexts {
  // Trimmed text of each text element; being a set, repeated labels collapse and only their
  // presence can be checked.
  std::set<QString> texts;
  // Counts path, polyline and polygon elements alike, however they are styled.
  int strokes = 0;
  // Counts embedded image elements; a save with no opened picture is expected to have none.
  int images = 0;
};

// An unreadable file returns empty counts, so a missing file fails the later checks instead of
// this function.
SvgTexts ReadSvg(const QString& path) {
  SvgTexts content;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return content;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    // Only start tags are counted; end tags, character data and comments are passed over.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (name == u"path" || name == u"polyline" || name == u"polygon") ++content.strokes;
    if (name == u"image") ++content.images;
    if (name == u"text") {
      // IncludeChildElements gathers text from nested elements too, so a label split into spans
      // still reads as one string; trimming matches the trimmed labels compared against it.
      content.texts.insert(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
  }
  // A malformed file stops the loop with an error set; without this check the test would pass on
  // partial counts.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return content;
}

class VectorGraph : public GuiTest {
 protected:
  // Installs the handler for the next modal dialog, which fills each named edit and accepts; it
  // must be in place before the menu item that opens the dialog is triggered, and it captures the
  // entries by value because it runs after this call returns.
  void Answer(std::vector<std::pair<const char*, const char*>> entries) {
    ui.AnswerDialog([entries](QDialog& d) {
      for (const auto& [name, text] : entries) SetEditText(d, name, QString::fromUtf8(text));
      return ModalResult::Ok;
    });
  }
  // y = x^2 with a title, both axis captions and the parameters, set through the dialogs.
  void DrawTitledParabola() {
    ClickChoice('1');
    Answer({{"Edit1", "2"}, {"Edit2", "-0.5"}});
    Item("Parameters1").trigger();
    Answer({{"Edit1", "Parabola"}});
    Item("GraphTitle").trigger();
    Answer({{"Edit1", "time"}, {"Edit2", "height"}});
    Item("LabelAxes1").trigger();
    // With this function the caption reads "Y= x^2", which the SVG test looks for.
    Answer({{"Edit1", "x^2"}});
    Item("Function1").trigger();
    Child<QSlider>("TrackBar1").setValue(3);
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  // The full-graph snapshot as Save Full Graph takes it, without the controls it hides.
  QImage FullSnapshot() {
    // Save Full Graph hides these controls before capturing, so the snapshot matches the saved
    // file only if they are hidden here as well; they are shown again right after.
    const char* hidden[] = {"Draw2Btn", "Panel8", "StatusBar1"};
    for (const char* name : hidden) Child(name).hide();
    screen().CaptureGraph();
    for (const char* name : hidden) Child(name).show();
    return state().fullBitmap.Image();
  }
  // A fresh folder for each test, deleted with the fixture.
  QTemporaryDir dir;
};

TEST_F(VectorGraph, FullGraphSvgHoldsTheCurveAxesTicksAndCaptionsAsDrawn) {
  DrawTitledParabola();
  const QImage snapshot = FullSnapshot();
  const QString path = dir.filePath(QStringLiteral("parabola.svg"));
  // GraphPart::Full takes in the captions and tick labels around the rectangle, bounded by
  // fullRect.
  const VectorSave saved = SaveGraphAsVector(*program().graphWindow(), program().state().fullRect,
                                             GraphPart::Full, VectorFormat::Svg, path);
  ASSERT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
  EXPECT_TRUE(saved.notice.isEmpty());

  const SvgTexts svg = ReadSvg(path);
  EXPECT_EQ(svg.images, 0);
  // Frame, outer ticks, outline, axes, inner ticks and the curve: paths, not pixels.
  EXPECT_GE(svg.strokes, 10);
  const AppState& s = state();
  for (int i = 0; i <= 10; i += 2) {
    // The same six ticks per axis as drawn, every second of ten divisions: for an axis from -5 to
    // 5 these are -5, -3, -1, 1, 3 and 5.
    const double x = s.xMin + (s.xMax - s.xMin) * i / 10;
    const double y = s.yMin + (s.yMax - s.yMin) * i / 10;
    const QString xLabel = QString::fromStdString(FormatXTick(x, s.xMin, s.xMax)).trimmed();
    const QString yLabel = QString::fromStdString(FormatYTick(y, s.yMin, s.yMax)).trimmed();
    EXPECT_TRUE(svg.texts.count(xLabel)) << xLabel.toStdString();
    EXPECT_TRUE(svg.texts.count(yLabel)) << yLabel.toStdString();
  }
  for (const char* caption : {"Parabola", "time", "height", "Y= x^2"}) {
    EXPECT_TRUE(svg.texts.count(QString::fromUtf8(caption))) << caption;
  }
  // Whatever these two labels show on screen must appear as text in the file, trimmed just as
  // ReadSvg trims.
  for (const char* name : {"Label12", "Label13"}) {
    EXPECT_TRUE(svg.texts.count(Label(name).text().trimmed())) << Label(name).text().toStdString();
  }

  // Rendered at the snapshot's pixel size so that the images line up; the one-percent margin
  // allows small rendering differences.
  const QImage back = RenderSvg(path, snapshot.width(), snapshot.height());
  EXPECT_LT(DifferingShare(back, snapshot), 0.01);
}

TEST_F(VectorGraph, FullGraphPdfRendersAsTheSnapshotShowsIt) {
  // The PDF is rasterised by the external pdftoppm tool; without it the test is skipped, not
  // failed.
  if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
  DrawTitledParabola();
  const QImage snapshot = FullSnapshot();
  const QString path = dir.filePath(QStringLiteral("parabola.pdf"));
  ASSERT_TRUE(SaveGraphAsVector(*program().graphWindow(), program().state().fullRect,
                                GraphPart::Full, VectorFormat::Pdf, path)
                  .error.isEmpty());
  // At 72 dpi one PDF point is one pixel, so a page sized in points to the snapshot comes back at
  // the snapshot's size.
  const QImage back = RenderPdf(path, 72);
  ASSERT_EQ(back.size(), snapshot.size());
  EXPECT_LT(DifferingShare(back, snapshot), 0.01);
}

TEST_F(VectorGraph, InsideRectangleSavesTheGraphImageAlone) {
  DrawTitledParabola();
  screen().CaptureGraph();
  const QString path = dir.filePath(QStringLiteral("inside.svg"));
  ASSERT_TRUE(SaveGraphAsVector(*program().graphWindow(), program().state().fullRect,
                                GraphPart::InsideRectangle, VectorFormat::Svg, path)
                  .error.isEmpty());
  const SvgTexts svg = ReadSvg(path);
  // The title lies outside the rectangle, so the inside save must not contain it.
  EXPECT_FALSE(svg.texts.count(QStringLiteral("Parabola")));
  // The inside save is compared with the graph image, not with the full snapshot.
  const QImage& image = screen().GraphImage().Image();
  EXPECT_LT(DifferingShare(RenderSvg(path, image.width(), image.height()), image), 0.01);
}

TEST_F(VectorGraph, BothSaveCommandsWriteSvgAndPdfByTheirExtension) {
  DrawTitledParabola();
  struct Case {
    const char* item;
    const char* name;
    QByteArray start;
  };
  const Case cases[] = {
      {"IncludeAxisLabels1", "full.svg", "<?xml"},
      {"IncludeAxisLabels1", "full.PDF", "%PDF-"},
      {"SaveInsideRectangle", "inside.SVG", "<?xml"},
      {"SaveInsideRectangle", "inside.pdf", "%PDF-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    ui.AnswerFile(path);
    Item(c.item).trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first bytes show which format was written, whatever the case of the extension.
    EXPECT_TRUE(file.read(5).startsWith(c.start));
    ASSERT_FALSE(ui.saveFilters.empty());
    // The last two filters of the latest save dialog must be SVG and then PDF, after at least one
    // other filter.
    const QStringList filters = ui.saveFilters.back();
    ASSERT_GE(filters.size(), 3);
    EXPECT_EQ(filters[filters.size() - 2], QStringLiteral("SVG images (*.svg)"));
    EXPECT_EQ(filters.back(), QStringLiteral("PDF documents (*.pdf)"));
  }
  EXPECT_TRUE(ui.Messages().empty());
  // rfind at position 0 tests for a prefix: no log entry may begin with "error".
  for (const std::string& entry : ui.log) EXPECT_NE(entry.rfind("error", 0), 0u) << entry;
  // The full graph's page is the snapshot's size, the inside one the graph image's.
  const QImage full =
      RenderSvg(dir.filePath(QStringLiteral("full.svg")), state().fullBitmap.Image().width(),
                state().fullBitmap.Image().height());
  EXPECT_LT(DifferingShare(full, state().fullBitmap.Image()), 0.01);
  // Letter case counts: ".Svg" is no drawing file and is refused like any other.
  ui.AnswerFile(dir.filePath(QStringLiteral("odd.Svg")));
  Item("SaveInsideRectangle").trigger();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("odd.Svg"))));
  // The refusal produces exactly one message, the first since the check above that none had
  // appeared.
  EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(VectorGraph, AnOpenedPictureStaysUnderTheCurveDrawnOnIt) {
  ClickChoice('1');
  // A single flat colour, so any uncovered pixel must show exactly that colour.
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(QColor(255, 230, 150));
  const QString picturePath = dir.filePath(QStringLiteral("watermark.png"));
  ASSERT_TRUE(picture.save(picturePath));
  ui.AnswerFile(picturePath);
  Item("OpenGraph1").trigger();
  Answer({{"Edit1", "x^2"}});
  Item("Function1").trigger();
  Child<QSlider>("TrackBar1").setValue(3);
  QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);

  const QString path = dir.filePath(QStringLiteral("watermarked.svg"));
  ASSERT_TRUE(SaveGraphAsVector(*program().graphWindow(), program().state().fullRect,
                                GraphPart::InsideRectangle, VectorFormat::Svg, path)
                  .error.isEmpty());
  const SvgTexts svg = ReadSvg(path);
  // The picture is embedded once as an image, while the curve remains vector strokes.
  EXPECT_EQ(svg.images, 1);
  EXPECT_GE(svg.strokes, 1);
  const QImage& image = screen().GraphImage().Image();
  const QImage back = RenderSvg(path, image.width(), image.height());
  EXPECT_LT(DifferingShare(back, image), 0.01);
  // Five pixels in from the left and bottom edges, the rendered file must show the picture's
  // colour unchanged.
  EXPECT_EQ(back.pixel(5, image.height() - 5), qRgb(255, 230, 150));
}

}  // namespace
}  // namespace grafyx
