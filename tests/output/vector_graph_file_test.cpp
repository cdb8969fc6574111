/*
 * Tests saving a graph as SVG or PDF from a RecordedImageCanvas, which draws pixels and also
 * records its drawing calls. SaveGraphImageAsVector and SaveFullGraphAsVector return a VectorSave
 * holding an error text, empty on success, and a notice. Each saved file is rendered back with
 * RenderSvg or RenderPdf and compared by DifferingShare with the canvas's pixels. ReadSvg counts
 * the file's elements to show that strokes stay strokes rather than becoming one picture. PDF
 * checks run only when pdftoppm is installed.
 */
#include "output/vector_graph_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/recorded_image_canvas.h"
#include "support/picture_compare.h"

namespace grafyx {
namespace {

// The canvas size in pixels. The PDF tests assert that RenderPdf at 72 gives back this same size.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// What an SVG file holds: how many elements of each name, and the texts it writes.
struct SvgContent {
  std::map<QString, int> elements;
  std::vector<QString> texts;
  // Counts the shape elements that a stroke or fill may be written as, so a test can bound how
  // many drawings the file holds.
  int StrokeElements() const {
    int n = 0;
    for (const char* name : {"path", "polyline", "polygon", "line", "rect"}) {
      const auto found = elements.find(QString::fromLatin1(name));
      if (found != elements.end()) n += found->second;
    }
    return n;
  }
  bool HasText(const QString& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

SvgContent ReadSvg(const QString& path) {
  QFile file(path);
  SvgContent content;
  // A file that will not open gives empty counts, and the callers' checks then fail on them.
  if (!file.open(QIODevice::ReadOnly)) return content;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    // Only start tags are counted, each under its local name.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    ++content.elements[name];
    if (name == QLatin1String("text")) {
      // IncludeChildElements gathers the text even when it sits in child elements.
      content.texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return content;
}

// A parabola over axes, in the graph engine's manner: one-pixel outline, dash-dot axes
// in a two-pixel pen, the curve of many joined lines, a caption and a white patch
// erasing part of the curve.
void Parabola(Canvas& c) {
  // A clear brush makes the Rectangle an outline only.
  c.brush = Brush{0xFFFFFF, BrushStyle::Clear};
  c.pen = Pen{0x000000, 1};
  c.Rectangle(0, 0, kWidth, kHeight);
  c.pen = Pen{0x000000, 2, PenStyle::DashDot};
  c.MoveTo(0, kHeight - 20);
  c.LineTo(kWidth, kHeight - 20);
  c.MoveTo(kWidth / 2, 0);
  c.LineTo(kWidth / 2, kHeight);
  c.pen = Pen{0xFF0000, 2};
  bool first = true;
  // The bound 4.0001 keeps x = 4 despite rounding in the repeated 0.05 steps, giving 161 points
  // joined by 160 lines.
  for (double x = -4; x <= 4.0001; x += 0.05) {
    // Maps x to px = 160 + 35x and y to py = 220 - 13x², so x = ±4 lands at (20, 12) and (300,
    // 12), and x = 0 at (160, 220).
    const int px = static_cast<int>(std::lround(kWidth / 2 + x * 35));
    const int py = static_cast<int>(std::lround(kHeight - 20 - x * x * 13));
    if (first)
      c.MoveTo(px, py);
    else
      c.LineTo(px, py);
    first = false;
  }
  c.font = Font{0x008000, 12, 0, false};
  c.TextOut(10, 10, "parabola");
  c.brush = Brush{0xFFFFFF, BrushStyle::Solid};
  c.FillRect({200, 100, 240, 140});
}

// Integration shapes: shaded trapezoids under a curve, outlined, side by side.
void ShadedTrapezoids(Canvas& c) {
  c.pen = Pen{0x800000, 1};
  c.brush = Brush{0x00C0FF, BrushStyle::Solid};
  for (int i = 0; i < 8; ++i) {
    // Trapezoid i spans 35 pixels starting at 20 + 35i, with its top running from 200 - 2i² to 200
    // - 2(i+1)². For i = 7 that is 102 to 72 over x 265 to 300.
    const int left = 20 + i * 35;
    const int right = left + 35;
    const std::array<Point, 4> shape{
        {{left, 220}, {left, 200 - i * i * 2}, {right, 200 - (i + 1) * (i + 1) * 2}, {right, 220}}};
    c.Polygon(shape);
  }
  c.brush = Brush{0x30A030, BrushStyle::Solid};
  const std::array<Point, 3> triangle{{{30, 30}, {120, 40}, {60, 110}}};
  c.Polygon(triangle);
  c.pen = Pen{0x0000FF, 1};
  c.MoveTo(10, 225);
  c.LineTo(310, 225);
}

class VectorGraphFile : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder, removed along with the fixture.
  QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

TEST(VectorFormat, IsChosenByTheExactExtension) {
  // Only all-lower-case or all-upper-case extensions are taken. Mixed case, a longer extension, a
  // folder named like a file and a missing extension give nullopt, and only the last extension
  // counts.
  const std::vector<std::pair<const char*, std::optional<VectorFormat>>> cases{
      {"graph.svg", VectorFormat::Svg}, {"graph.SVG", VectorFormat::Svg},
      {"graph.pdf", VectorFormat::Pdf}, {"graph.PDF", VectorFormat::Pdf},
      {"graph.Svg", std::nullopt},      {"graph.pdfx", std::nullopt},
      {"graph.png", std::nullopt},      {"graph", std::nullopt},
      {"my.svg/graph", std::nullopt},   {"a.pdf.svg", VectorFormat::Svg},
  };
  for (const auto& [name, want] : cases) {
    EXPECT_EQ(VectorFormatOf(QString::fromLatin1(name)), want) << name;
  }
}

TEST_F(VectorGraphFile, SvgKeepsTheCurveAsOnePathAndRendersBackAsThePicture) {
  RecordedImageCanvas image(kWidth, kHeight);
  Parabola(image);
  const QString path = PathOf("parabola.svg");
  const VectorSave saved = SaveGraphImageAsVector(VectorFormat::Svg, path, image);
  ASSERT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
  // No notice while every drawing was kept as a drawing.
  EXPECT_TRUE(saved.notice.isEmpty());

  const SvgContent svg = ReadSvg(path);
  // No image element, so nothing was written as a picture.
  EXPECT_EQ(svg.elements.count(QStringLiteral("image")), 0u);
  // Outline, two axes, the curve in one, the white patch: no element per segment.
  EXPECT_GE(svg.StrokeElements(), 5);
  EXPECT_LT(svg.StrokeElements(), 40);
  EXPECT_TRUE(svg.HasText(QStringLiteral("parabola")));

  const QImage back = RenderSvg(path, kWidth, kHeight);
  // Fewer than 1% of the pixels may differ, which leaves room for small rendering differences.
  EXPECT_LT(DifferingShare(back, image.Image()), 0.01);
  // The patch erased the curve under it.
  EXPECT_EQ(back.pixel(220, 120), qRgb(255, 255, 255));
}

TEST_F(VectorGraphFile, PdfOfShadedShapesRendersBackAsThePicture) {
  // Skipped, not failed, when the PDF renderer is missing.
  if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
  RecordedImageCanvas image(kWidth, kHeight);
  ShadedTrapezoids(image);
  const QString path = PathOf("shapes.pdf");
  const VectorSave saved = SaveGraphImageAsVector(VectorFormat::Pdf, path, image);
  ASSERT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
  const QImage back = RenderPdf(path, 72);
  // At 72 dpi one PDF point is one pixel, so the render must match the canvas size.
  ASSERT_EQ(back.size(), image.Image().size());
  EXPECT_LT(DifferingShare(back, image.Image()), 0.01);
  // The file holds the shapes as drawings, not as a picture.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // In PDF an embedded picture carries "/Subtype /Image", so the raw bytes must not hold that
  // text.
  EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
}

TEST_F(VectorGraphFile, APictureUnderACurveKeepsBoth) {
  QImage picture(100, 60, QImage::Format_RGB32);
  picture.fill(QColor(250, 220, 120));
  // The top half of the picture is blue and the bottom yellow. Scaled to 320 by 240, the blue
  // covers rows 0 to 119.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 100; ++x) picture.setPixel(x, y, qRgb(120, 160, 250));
  }
  RecordedImageCanvas image(kWidth, kHeight);
  // Assign puts the picture under the drawing, and Parabola then draws over it.
  image.Assign(picture.scaled(kWidth, kHeight));
  Parabola(image);

  const QString svgPath = PathOf("watermark.svg");
  ASSERT_TRUE(SaveGraphImageAsVector(VectorFormat::Svg, svgPath, image).error.isEmpty());
  const SvgContent svg = ReadSvg(svgPath);
  // The picture goes into the SVG as exactly one image, while the strokes stay strokes.
  EXPECT_EQ(svg.elements.at(QStringLiteral("image")), 1);
  EXPECT_GE(svg.StrokeElements(), 5);
  const QImage back = RenderSvg(svgPath, kWidth, kHeight);
  EXPECT_LT(DifferingShare(back, image.Image()), 0.01);
  // (40, 200) lies in the yellow half and (40, 40) in the blue one.
  EXPECT_EQ(back.pixel(40, 200), qRgb(250, 220, 120));
  EXPECT_EQ(back.pixel(40, 40), qRgb(120, 160, 250));

  // Returns rather than skips, so the SVG checks above still count when pdftoppm is missing.
  if (!HavePdftoppm()) return;
  const QString pdfPath = PathOf("watermark.pdf");
  ASSERT_TRUE(SaveGraphImageAsVector(VectorFormat::Pdf, pdfPath, image).error.isEmpty());
  EXPECT_LT(DifferingShare(RenderPdf(pdfPath, 72), image.Image()), 0.01);
}

TEST_F(VectorGraphFile, ADrawingPastTheBudgetIsSavedAsItsPixelsWithANotice) {
  RecordedImageCanvas image(kWidth, kHeight);
  Parabola(image);
  image.pen = Pen{0x0000FF, 1};
  // kBudget points in one Polyline push the recording past its budget, so the canvas stops keeping
  // drawings.
  std::vector<Point> stitches(DrawingList::kBudget);
  for (std::size_t i = 0; i < stitches.size(); ++i) {
    // x cycles over 10 to 309 and y alternates between 150 and 151, staying inside the canvas.
    stitches[i] = {static_cast<int>(10 + i % 300), static_cast<int>(150 + i % 2)};
  }
  image.Polyline(stitches);
  ASSERT_FALSE(image.KeptAsDrawings());

  const QString path = PathOf("long.svg");
  const VectorSave saved = SaveGraphImageAsVector(VectorFormat::Svg, path, image);
  ASSERT_TRUE(saved.error.isEmpty());
  // A notice, not an error: the file is still saved, as one image of the pixels.
  EXPECT_EQ(saved.notice, kDrawingsNotKept);
  // The notice is a single line.
  EXPECT_EQ(saved.notice.count(QLatin1Char('\n')), 0);
  const SvgContent svg = ReadSvg(path);
  EXPECT_EQ(svg.elements.at(QStringLiteral("image")), 1);
  // No text element either, since the caption now exists only as pixels.
  EXPECT_FALSE(svg.HasText(QStringLiteral("parabola")));
  // The tighter 0.2% allowance suits a file that holds the canvas's own pixels.
  EXPECT_LT(DifferingShare(RenderSvg(path, kWidth, kHeight), image.Image()), 0.002);
}

// Two recorded lines that meet only in x, (0,0)-(10,10) and (10,50)-(20,60), stay two
// strokes: run together they would join (10,10) to (10,50), or to (20,60).
TEST_F(VectorGraphFile, LinesSharingOnlyAnEndXStaySeparateStrokes) {
  RecordedImageCanvas image(kWidth, kHeight);
  image.pen = Pen{0x000000, 2};
  image.MoveTo(0, 0);
  image.LineTo(10, 10);
  image.MoveTo(10, 50);
  image.LineTo(20, 60);
  const bool havePdf = HavePdftoppm();
  for (const VectorFormat format : {VectorFormat::Svg, VectorFormat::Pdf}) {
    if (format == VectorFormat::Pdf && !havePdf) continue;
    const bool svg = format == VectorFormat::Svg;
    SCOPED_TRACE(svg ? "SVG" : "PDF");
    const QString path = PathOf(svg ? "ends.svg" : "ends.pdf");
    ASSERT_TRUE(SaveGraphImageAsVector(format, path, image).error.isEmpty());
    const QImage back = svg ? RenderSvg(path, kWidth, kHeight) : RenderPdf(path, 72);
    ASSERT_EQ(back.size(), image.Image().size());
    // A pixel counts as dark when its grey level is below 128.
    auto dark = [&back](int x, int y) { return qGray(back.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(5, 5)) << "the first line";
    EXPECT_TRUE(dark(15, 55)) << "the second line";
    // (10, 30) lies on a join from (10, 10) to (10, 50), and (9, 30) beside it within a two-pixel
    // pen. (15, 35) lies on a join from (10, 10) to (20, 60).
    for (const auto& [x, y] : {std::pair{10, 30}, std::pair{9, 30}, std::pair{15, 35}})
      EXPECT_EQ(back.pixel(x, y), qRgb(255, 255, 255)) << "no join through " << x << "," << y;
  }
}

TEST_F(VectorGraphFile, ASaveReplacesTheFileWholeAndLeavesNothingElse) {
  RecordedImageCanvas image(kWidth, kHeight);
  Parabola(image);
  const QString path = PathOf("graph.pdf");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // An older file at the path, which the save must replace.
    old.write("an older file");
  }
  ASSERT_TRUE(SaveGraphImageAsVector(VectorFormat::Pdf, path, image).error.isEmpty());
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The file now begins as a PDF does, so the older text is gone from its front.
  EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));
  // Only graph.pdf remains, with no temporary file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("graph.pdf")});

  // A folder that does not exist: an error, and no file anywhere.
  const QString nowhere = PathOf("missing/graph.svg");
  const VectorSave failed = SaveGraphImageAsVector(VectorFormat::Svg, nowhere, image);
  EXPECT_FALSE(failed.error.isEmpty());
  EXPECT_FALSE(QFile::exists(nowhere));
  // Listing folders too shows that the failed save created no "missing" folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("graph.pdf")});
}

TEST_F(VectorGraphFile, AFullGraphPutsTheImageAtItsPlaceOverTheSurface) {
  RecordedImageCanvas image(200, 150);
  Parabola(image);  // drawn past the small image's edges, which cut it
  const auto surface = [](Canvas& page) {
    page.brush = Brush{0xF0F0F0, BrushStyle::Solid};
    // The surface fills the whole page, then draws a line and a caption at fixed places.
    page.FillRect({0, 0, page.Width(), page.Height()});
    page.pen = Pen{0x000000, 1};
    page.MoveTo(30, 10);
    page.LineTo(30, 230);
    page.font = Font{0x0000FF, 12, 900, false};
    page.brush.style = BrushStyle::Clear;
    page.TextOut(5, 150, "upward");
  };
  const QString path = PathOf("full.svg");
  const VectorSave saved =
      SaveFullGraphAsVector(VectorFormat::Svg, path, kWidth, kHeight, surface, image, {60, 40});
  ASSERT_TRUE(saved.error.isEmpty());
  ImageCanvas expected(kWidth, kHeight);
  surface(expected);
  // The expected picture is the surface, then the whole image copied into left 60, top 40, right
  // 260, bottom 190.
  expected.CopyRect({60, 40, 260, 190}, image.Image(), {0, 0, 200, 150});
  const QImage back = RenderSvg(path, kWidth, kHeight);
  EXPECT_LT(DifferingShare(back, expected.Image()), 0.01);
  EXPECT_TRUE(ReadSvg(path).HasText(QStringLiteral("upward")));
  // Nothing of the image shows outside its place.
  EXPECT_EQ(back.pixel(300, 230), qRgb(0xF0, 0xF0, 0xF0));
}

}  // namespace
}  // namespace grafyx
