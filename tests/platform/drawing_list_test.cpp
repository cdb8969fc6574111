/*
 * Checks RecordedImageCanvas, which paints pixels like an ImageCanvas while keeping each drawing
 * call in a DrawingList. Tests run one graph-like drawing on it, then replay the list onto a
 * RecordingCanvas to compare call order and pen, brush and font state, or onto a fresh ImageCanvas
 * through DrawOn to compare pixels. Clear empties the list, and Assign starts it with a stretched
 * copy of the picture. A list that outgrows kBudget, or meets a mode that mixes with the pixels
 * underneath, stops keeping calls until the next Clear.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <vector>

#include "platform/image_canvas.h"
#include "platform/recorded_image_canvas.h"
#include "platform/recording_canvas.h"

namespace grafyx {
namespace {

// A drawing in the manner of the graph engine: an outline, a dash-dot axis, a two-pixel
// curve of joined lines, a shaded shape, a rotated and a plain caption, a white patch
// erasing part of the curve, and a single pixel.
void GraphLikeDrawing(Canvas& c) {
  c.brush = Brush{0xFFFFFF, BrushStyle::Clear};
  c.pen = Pen{0xFF0000, 1};
  c.Rectangle(0, 0, 120, 90);
  c.pen.style = PenStyle::DashDot;
  c.pen.color = 0x808000;
  c.MoveTo(0, 45);
  c.LineTo(120, 45);
  c.pen = Pen{0x0000FF, 2};
  c.MoveTo(5, 85);
  // Each LineTo continues from the last point; with integer division, x = 20 gives 85 - 225 / 150
  // = 84 and x = 114 gives 85 - 11881 / 150 = 6.
  for (int x = 6; x < 115; ++x) c.LineTo(x, 85 - (x - 5) * (x - 5) / 150);
  c.pen = Pen{0x008000, 1};
  c.brush = Brush{0x80FF80, BrushStyle::Solid};
  const std::array<Point, 4> shape{{{20, 60}, {40, 50}, {45, 80}, {22, 82}}};
  c.Polygon(shape);
  c.brush.style = BrushStyle::Clear;
  c.font = Font{0x000080, 9, 0, false};
  c.TextOut(50, 5, "y = x^2");
  c.font.orientation = 900;
  c.TextOut(100, 80, "up");
  c.brush = Brush{0xFFFFFF, BrushStyle::Solid};
  c.FillRect({60, 20, 80, 40});
  c.SetPixel(3, 3, 0x00FFFF);
}

// Counts the positions whose pixel values differ; it walks the size of a, so b must be at least as
// large.
int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    }
  }
  return differing;
}

TEST(DrawingList, DrawingOnTheRecordedPictureAlsoPaintsItsPixels) {
  RecordedImageCanvas recorded(120, 90);
  ImageCanvas plain(120, 90);
  GraphLikeDrawing(recorded);
  GraphLikeDrawing(plain);
  EXPECT_EQ(recorded.Image(), plain.Image());
  EXPECT_TRUE(recorded.KeptAsDrawings());
}

TEST(DrawingList, ReplayKeepsTheOrderAndTheStateOfEveryCall) {
  RecordedImageCanvas recorded(120, 90);
  GraphLikeDrawing(recorded);
  RecordingCanvas replayed(120, 90);
  recorded.Drawings().Replay(replayed);
  using Kind = RecordingCanvas::Kind;
  std::vector<Kind> kinds;
  for (const auto& op : replayed.ops) kinds.push_back(op.kind);
  // The curve's 109 joined lines come back as one polyline.
  const std::vector<Kind> want{Kind::Rectangle, Kind::Line, Kind::Polyline, Kind::Polygon,
                               Kind::Text,      Kind::Text, Kind::FillRect, Kind::Pixel};
  ASSERT_EQ(kinds, want);
  const auto& ops = replayed.ops;
  EXPECT_EQ(ops[0].pen.color, 0xFF0000u);
  EXPECT_EQ(ops[0].brush.style, BrushStyle::Clear);
  EXPECT_EQ(ops[1].pen.style, PenStyle::DashDot);
  EXPECT_EQ(ops[1].points, (std::vector<Point>{{0, 45}, {120, 45}}));
  EXPECT_EQ(ops[2].pen.width, 2);
  // MoveTo(5, 85) plus one LineTo for each x from 6 to 114 gives 109 lines and so 110 points.
  ASSERT_EQ(ops[2].points.size(), 110u);
  EXPECT_EQ(ops[2].points.front(), (Point{5, 85}));
  EXPECT_EQ(ops[2].points.back(), (Point{114, 85 - 109 * 109 / 150}));
  EXPECT_EQ(ops[3].brush, (Brush{0x80FF80, BrushStyle::Solid}));
  EXPECT_EQ(ops[3].points.size(), 4u);
  EXPECT_EQ(ops[4].text, "y = x^2");
  EXPECT_EQ(ops[4].font.orientation, 0);
  EXPECT_EQ(ops[5].text, "up");
  EXPECT_EQ(ops[5].font.orientation, 900);
  EXPECT_EQ(ops[5].points[0], (Point{100, 80}));
  EXPECT_EQ(ops[6].brush, (Brush{0xFFFFFF, BrushStyle::Solid}));
  EXPECT_EQ(ops[7].color, 0x00FFFFu);
}

TEST(DrawingList, ReplayOntoAFreshPictureGivesBackThePixels) {
  RecordedImageCanvas recorded(120, 90);
  GraphLikeDrawing(recorded);
  ImageCanvas again(120, 90);
  // Replaying the joined polyline may draw its joints differently from 109 separate lines, so a
  // few differing pixels are allowed.
  recorded.DrawOn(again);
  // Joining the curve's lines into one polyline may move a joint's pixel; nothing more.
  EXPECT_LE(DifferingPixels(recorded.Image(), again.Image()), 12);
}

TEST(DrawingList, ClearingForgetsAndAnAssignedPictureStartsTheList) {
  RecordedImageCanvas recorded(120, 90);
  GraphLikeDrawing(recorded);
  recorded.Clear(50, 40);
  EXPECT_TRUE(recorded.Drawings().Empty());

  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  // Assign puts the picture in as the first call of the list, a StretchDraw over the whole 30 by
  // 20 area, so a replay paints it before the line.
  recorded.Assign(picture);
  recorded.pen = Pen{0x000000, 1};
  recorded.MoveTo(0, 0);
  recorded.LineTo(29, 19);
  RecordingCanvas replayed(30, 20);
  recorded.Drawings().Replay(replayed);
  ASSERT_EQ(replayed.ops.size(), 2u);
  EXPECT_EQ(replayed.ops[0].kind, RecordingCanvas::Kind::StretchDraw);
  EXPECT_EQ(replayed.ops[0].points[1], (Point{30, 20}));
  EXPECT_EQ(replayed.ops[1].kind, RecordingCanvas::Kind::Line);

  ImageCanvas again(30, 20);
  recorded.DrawOn(again);
  EXPECT_EQ(again.Pixel(20, 2), MakeColor(10, 200, 30));
  EXPECT_EQ(DifferingPixels(recorded.Image(), again.Image()), 0);
}

TEST(DrawingList, AGrownPictureKeepsItsNewAreaWhite) {
  RecordedImageCanvas recorded(40, 30);
  recorded.pen = Pen{0x0000FF, 3};
  recorded.MoveTo(0, 10);
  recorded.LineTo(80, 10);  // runs past the right edge, so it is cut there
  // Growing keeps the earlier 40-wide drawing, so the line stops at x = 40 and (60, 10) stays
  // white in both pictures.
  recorded.SetSize(80, 60);
  ImageCanvas again(80, 60);
  recorded.DrawOn(again);
  EXPECT_EQ(again.Pixel(60, 10), 0xFFFFFFu);
  EXPECT_EQ(DifferingPixels(recorded.Image(), again.Image()), 0);
}

TEST(DrawingList, ACurveOfTenThousandPointsFitsManyTimesOver) {
  RecordedImageCanvas recorded(200, 100);
  recorded.pen = Pen{0x0000FF, 1};
  recorded.MoveTo(0, 50);
  for (int i = 1; i <= 10000; ++i) {
    recorded.LineTo(i % 200, 50 + static_cast<int>(std::lround(40 * std::sin(i / 30.0))));
  }
  EXPECT_TRUE(recorded.KeptAsDrawings());
  // Use must stay at about one unit per point: the 10001 points plus one.
  EXPECT_LE(recorded.Drawings().Used(), 10001u + 1);
  // With at most 10002 units used, kBudget must be at least 50 times that, room for about fifty
  // such curves.
  EXPECT_GE(DrawingList::kBudget / recorded.Drawings().Used(), 50u);
}

TEST(DrawingList, PastItsBudgetTheListGivesUpUntilTheNextClear) {
  RecordedImageCanvas recorded(100, 100);
  recorded.pen = Pen{0x0000FF, 1};
  // One polyline of kBudget points is more than the list can hold, so it gives up on this call.
  std::vector<Point> zigzag(DrawingList::kBudget);
  for (std::size_t i = 0; i < zigzag.size(); ++i) {
    zigzag[i] = {static_cast<int>(i % 100), static_cast<int>(10 + i % 2)};
  }
  recorded.Polyline(zigzag);
  EXPECT_FALSE(recorded.KeptAsDrawings());
  // After giving up, later calls are not kept either, and the list holds nothing.
  recorded.MoveTo(0, 0);
  recorded.LineTo(50, 50);
  EXPECT_FALSE(recorded.KeptAsDrawings());
  EXPECT_TRUE(recorded.Drawings().Empty());

  // Given up, the picture is drawn again from its pixels.
  ImageCanvas again(100, 100);
  recorded.DrawOn(again);
  EXPECT_EQ(DifferingPixels(recorded.Image(), again.Image()), 0);

  // Clear resets the given-up state, so calls are kept again.
  recorded.Clear(100, 100);
  EXPECT_TRUE(recorded.KeptAsDrawings());
}

TEST(DrawingList, ColoursMixedWithWhatIsUnderThemAreNotKeptAsCalls) {
  // Xor, NotXor and Not make the result depend on the pixels underneath, so each of these pen
  // modes alone is enough to stop keeping calls.
  for (PenMode mode : {PenMode::Xor, PenMode::NotXor, PenMode::Not}) {
    RecordedImageCanvas recorded(40, 40);
    recorded.pen = Pen{0x0000FF, 1, PenStyle::Solid, mode};
    recorded.MoveTo(0, 0);
    recorded.LineTo(30, 30);
    EXPECT_FALSE(recorded.KeptAsDrawings()) << static_cast<int>(mode);
  }
  RecordedImageCanvas recorded(40, 40);
  const QImage source = recorded.Image();
  // A SrcInvert copy likewise mixes with the target, so one such CopyRect is enough too.
  recorded.copyMode = CopyMode::SrcInvert;
  recorded.CopyRect({0, 0, 10, 10}, source, {0, 0, 10, 10});
  EXPECT_FALSE(recorded.KeptAsDrawings());
}

}  // namespace
}  // namespace grafyx
