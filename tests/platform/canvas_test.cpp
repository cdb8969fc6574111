#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <string>
#include <string_view>

#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"

namespace grafyx {
namespace {

// A small drawing in the manner of the graph engine: a frame, a dash-dot axis, a
// two-pixel curve segment and a filled shape.
void SmallDrawing(Canvas& c) {
  c.brush.style = BrushStyle::Clear;
  c.pen.color = 0xFF0000;
  c.Rectangle(0, 0, 40, 30);
  c.pen.style = PenStyle::DashDot;
  c.pen.color = 0xFF00FF;
  c.MoveTo(0, 15);
  c.LineTo(40, 15);
  c.pen.style = PenStyle::Solid;
  c.pen.color = 0x0000FF;
  c.pen.width = 2;
  c.MoveTo(5, 25);
  c.LineTo(20, 5);
  c.brush.style = BrushStyle::Solid;
  c.brush.color = 0x00FF00;
  c.pen.width = 1;
  const std::array<Point, 4> shape{{{25, 20}, {35, 20}, {35, 28}, {25, 28}}};
  c.Polygon(shape);
}

TEST(Canvas, RecordingKeepsTheStateOfEveryStroke) {
  RecordingCanvas rec(40, 30);
  SmallDrawing(rec);
  ASSERT_EQ(rec.ops.size(), 4u);
  EXPECT_EQ(rec.ops[0].kind, RecordingCanvas::Kind::Rectangle);
  EXPECT_EQ(rec.ops[0].brush.style, BrushStyle::Clear);
  const auto lines = rec.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pen.style, PenStyle::DashDot);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 15}, {40, 15}}));
  EXPECT_EQ(lines[1].pen.color, 0x0000FFu);
  EXPECT_EQ(lines[1].pen.width, 2);
  EXPECT_EQ(rec.PenPos(), (Point{20, 5}));
  EXPECT_EQ(rec.ops[3].kind, RecordingCanvas::Kind::Polygon);
  EXPECT_EQ(rec.ops[3].brush.color, 0x00FF00u);
}

TEST(Canvas, ReplayedRecordingPaintsTheSamePixelsAsDirectDrawing) {
  ImageCanvas direct(40, 30);
  SmallDrawing(direct);
  RecordingCanvas rec(40, 30);
  SmallDrawing(rec);
  ImageCanvas replayed(40, 30);
  rec.Replay(replayed);
  EXPECT_EQ(direct.Image(), replayed.Image());

  // And the pixels are where the drawing says: 0x00BBGGRR colours come out right.
  EXPECT_EQ(direct.Pixel(0, 0), 0xFF0000u);    // frame corner, blue
  EXPECT_EQ(direct.Pixel(39, 29), 0xFF0000u);  // right and bottom edges inside (0,0,40,30)
  EXPECT_EQ(direct.Pixel(30, 24), 0x00FF00u);  // inside the green shape
  int magenta = 0;
  for (int x = 0; x < 40; ++x) magenta += direct.Pixel(x, 15) == 0xFF00FFu;
  EXPECT_GT(magenta, 15) << "the axis is drawn";
  EXPECT_LT(magenta, 36) << "a dash-dot axis has gaps";
  EXPECT_EQ(direct.Pixel(12, 14), 0x0000FFu) << "the two-pixel red segment crosses near (12, 15)";
  EXPECT_EQ(direct.Pixel(12, 15 + 3), 0xFFFFFFu);  // nothing else drawn there
}

// Within a pass one painter stays open; no drawing's pen, composition mode or rotation
// may leak into the next, and a picture replaced or resized mid-pass still takes lines.
TEST(Canvas, DrawingPassPaintsWhatSeparateDrawingsPaint) {
  auto drawing = [](ImageCanvas& c) {
    SmallDrawing(c);
    c.pen.mode = PenMode::Xor;
    c.pen.color = 0xFFFFFF;
    c.MoveTo(0, 5);
    c.LineTo(40, 5);
    c.pen.mode = PenMode::Copy;
    c.font.orientation = 900;
    c.TextOut(2, 28, "y");
    c.font.orientation = 0;
    c.brush.color = 0x808080;
    c.FillRect({30, 0, 40, 4});
    c.TextOut(10, 2, "x");
  };
  ImageCanvas separate(40, 30);
  drawing(separate);
  ImageCanvas passed(40, 30);
  {
    DrawingPass pass(passed);
    DrawingPass nested(passed);
    drawing(passed);
  }
  EXPECT_EQ(separate.Image(), passed.Image());
  EXPECT_EQ(passed.Pixel(35, 2), 0x808080u) << "the fill after an Xor line is not xored";

  ImageCanvas changed(40, 30);
  {
    DrawingPass pass(changed);
    SmallDrawing(changed);
    changed.Clear(50, 20);
    changed.pen.width = 1;
    changed.MoveTo(0, 10);
    changed.LineTo(50, 10);
    changed.SetSize(60, 20);
  }
  EXPECT_EQ(changed.Pixel(45, 10), changed.pen.color);
  EXPECT_EQ(changed.Pixel(25, 25), 0u) << "outside the picture";
  EXPECT_EQ(changed.Pixel(30, 24 - 10), 0xFFFFFFu) << "the cleared drawing is gone";
}

TEST(Canvas, TextOnSolidBrushBlanksItsCell) {
  ImageCanvas c(200, 60, 0x00FFFF);
  c.brush.color = 0xFFFFFF;
  c.font.color = 0xFF0000;
  const int w = c.TextWidth("-5.00");
  const int h = c.TextHeight("-5.00");
  EXPECT_GT(w, 20);
  EXPECT_GT(h, 10);
  c.TextOut(10, 10, "-5.00");
  EXPECT_EQ(c.Pixel(10, 10), 0xFFFFFFu);          // cell background in the brush colour
  EXPECT_EQ(c.Pixel(10 + w + 1, 10), 0x00FFFFu);  // just past the cell: untouched
  int blue = 0;
  for (int y = 10; y < 10 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) blue += c.Pixel(x, y) == 0xFF0000u;
  EXPECT_GT(blue, 10);
}

TEST(Canvas, RotatedTextReadsUpward) {
  ImageCanvas c(40, 200);
  c.brush.style = BrushStyle::Clear;
  c.font.color = 0x000000;
  c.font.orientation = 900;
  c.TextOut(8, 150, "Caption");
  // Upward text lies above its anchor and to the right of x = 8.
  int top = 200, bottom = -1;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 40; ++x)
      if (c.Pixel(x, y) == 0u) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom, 0);
  EXPECT_LE(bottom, 150);
  EXPECT_LT(top, 150 - 30);
}

// Texts on a picture are drawn from glyphs kept for the font; they must come out pixel
// for pixel as Qt's own drawText puts them, for every size, weight and direction, also
// in the second round, when every text is drawn from what the first one kept.
TEST(Canvas, TextOnAPictureMatchesQtsOwnDrawing) {
  struct Case {
    std::string_view text;
    int size;
    bool bold;
    int orientation;
  };
  const Case cases[] = {
      {"o", 12, false, 0},         {"+", 12, false, 0},
      {".", 14, false, 0},         {"-5.00", 10, false, 0},
      {"y = sin(x)", 14, true, 0}, {"\xce\xb8 = 2\xcf\x80", 12, false, 0},
      {"Caption", 12, false, 900}, {"x(t), y(t)", 9, false, 900},
  };
  ImageCanvas canvas;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " size " + std::to_string(c.size));
      canvas.Clear(160, 160);
      canvas.brush.style = BrushStyle::Clear;
      canvas.font = Font{0x0000FF, c.size, c.orientation, c.bold};
      QImage expected = canvas.Image().copy();
      canvas.TextOut(20, 120, c.text);
      {
        QPainter p(&expected);
        const QFont f = PainterCanvas::QtFont(canvas.font);
        p.translate(20, 120);
        if (c.orientation != 0) p.rotate(-c.orientation / 10.0);
        p.setFont(f);
        p.setPen(QColor(255, 0, 0));
        p.drawText(0, QFontMetrics(f).ascent(),
                   QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size())));
      }
      EXPECT_EQ(canvas.Image(), expected);
    }
  }
}

TEST(Canvas, MergeCopyAndsTheSourceWithTheBrush) {
  ImageCanvas source(4, 4, 0xFFFFFF);
  source.SetPixel(1, 1, 0x0000FF);
  ImageCanvas target(4, 4, 0x000000);
  target.brush.color = 0x00FFFF;
  target.copyMode = CopyMode::MergeCopy;
  target.CopyRect({0, 0, 4, 4}, source.Image(), {0, 0, 4, 4});
  EXPECT_EQ(target.Pixel(0, 0), 0x00FFFFu);
  EXPECT_EQ(target.Pixel(1, 1), 0x0000FFu);
}

}  // namespace
}  // namespace grafyx
