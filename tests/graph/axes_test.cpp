#include "graph/axes.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "graph/viewport.h"
#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

struct TickCase {
  double value, min, max;
  const char* x;
  const char* y;
};

TEST(TickLabels, WidthAndDecimalsFollowTheRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TickCase cases[] = {
      {-5, -5, 5, "-5.00", "-5.0"},       // r = 100
      {3, -5, 5, " 3.00", " 3.0"},        // positives get a leading blank
      {0, 0, 0.05, "0.0000", "0.000"},    // r = 0.5: the field grows
      {0.5, 0, 1, "0.500", "0.50"},       // r = 10
      {4, 0, 10, " 4.00", " 4.0"},        // r = 100, upper edge of the row
      {200, 0, 1000, "200.0", "200.0"},   // r > 100: both 5:1
      {12.5, 0, 10.5, " 12.5", " 12.5"},  // r = 105
      {1, nan, 5, "1.0000", "1.000"},     // a range that is not a number
      {1234567, 0, 1e7, "1234567.0", "1234567.0"},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatXTick(c.value, c.min, c.max), c.x);
    EXPECT_EQ(FormatYTick(c.value, c.min, c.max), c.y);
  }
}

class Furniture : public ::testing::Test {
 protected:
  void SetUp() override {
    s.graphLeft = 100;
    s.graphTop = 50;
    s.graphRight = 402;
    s.graphBottom = 352;
  }
  void Bounds(double lo, double hi) {
    s.xMin = s.yMin = lo;
    s.xMax = s.yMax = hi;
  }
  // The graph image as Clear Screen leaves it: inner ticks, then axes.
  std::unique_ptr<ImageCanvas> DrawImage() {
    const Rect b = ImageBounds(s);
    auto image = std::make_unique<ImageCanvas>(b.Width(), b.Height());
    DrawImageTicks(*image, s, s);
    DrawAxes(*image, s, s);
    return image;
  }
  int CountColumn(const ImageCanvas& image, int x, Color c) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y) n += image.Pixel(x, y) == c;
    return n;
  }
  int CountRow(const ImageCanvas& image, int y, Color c) {
    int n = 0;
    for (int x = 0; x < image.Width(); ++x) n += image.Pixel(x, y) == c;
    return n;
  }
  AppState s;
};

TEST_F(Furniture, AxesThroughZeroWithTicksAcrossThem) {
  Bounds(-5, 5);
  const auto owned = DrawImage();
  const ImageCanvas& image = *owned;
  const Point o = WorldToImage(s, 0, 0);
  EXPECT_GT(CountRow(image, o.y, s.axesColor), 100) << "x axis";
  EXPECT_GT(CountColumn(image, o.x, s.axesColor), 100) << "y axis";
  // An inner tick of the x axis at x = -4 crosses the axis line, 3 pixels either side.
  const Point tick = WorldToImage(s, -4, 0);
  EXPECT_EQ(image.Pixel(tick.x, o.y - 3), s.tickColor);
  EXPECT_EQ(image.Pixel(tick.x, o.y + 2), s.tickColor);
  EXPECT_EQ(image.Pixel(tick.x, o.y + 3), 0xFFFFFFu) << "a line stops short of its end point";
  EXPECT_EQ(image.Pixel(tick.x, o.y - 6), 0xFFFFFFu);
}

TEST_F(Furniture, ZeroOnTheLowerBoundGivesTicksButNoAxis) {
  Bounds(0, 10);
  const auto owned = DrawImage();
  const ImageCanvas& image = *owned;
  EXPECT_EQ(CountColumn(image, 0, s.axesColor) + CountRow(image, image.Height() - 1, s.axesColor),
            0);
  // The y ticks sit on the image's left edge, the x ticks on its bottom edge.
  const Point tick = WorldToImage(s, 0, 4);
  EXPECT_EQ(image.Pixel(0, tick.y), s.tickColor);
  const Point xtick = WorldToImage(s, 4, 0);
  EXPECT_EQ(image.Pixel(xtick.x, image.Height() - 2), s.tickColor);
}

TEST_F(Furniture, ZeroOutsideTheRangeLeavesTheImageEmpty) {
  Bounds(1, 11);
  const auto owned = DrawImage();
  const ImageCanvas& image = *owned;
  for (int y = 0; y < image.Height(); y += 3)
    for (int x = 0; x < image.Width(); ++x)
      ASSERT_EQ(image.Pixel(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST_F(Furniture, AxesLeaveTheCurvePenReady) {
  Bounds(-5, 5);
  RecordingCanvas image;
  DrawAxes(image, s, s);
  ASSERT_EQ(image.Lines().size(), 2u);
  EXPECT_EQ(image.Lines()[0].pen.style, PenStyle::DashDot);
  EXPECT_EQ(image.Lines()[0].pen.width, 1);
  EXPECT_EQ(image.pen, (Pen{s.graphColor, 2, PenStyle::Solid, PenMode::Copy}));
}

TEST_F(Furniture, LabelsCentredUnderAndLeftOfTheirTicks) {
  Bounds(-5, 5);
  RecordingCanvas window;  // 8 pixels a character, 16 high
  DrawTickLabels(window, s, s);
  std::vector<RecordingCanvas::Op> texts;
  for (const auto& op : window.ops)
    if (op.kind == RecordingCanvas::Kind::Text) texts.push_back(op);
  ASSERT_EQ(texts.size(), 24u);  // 6 bottom + 6 left, each over 13 blanks
  // Bottom, i = 0: blanks at px - 104 / 2, then "-5.00" at px - 40 / 2, both 7 below.
  EXPECT_EQ(texts[0].text, "             ");
  EXPECT_EQ(texts[0].points[0], (Point{100 - 52, 352 + 7}));
  EXPECT_EQ(texts[1].text, "-5.00");
  EXPECT_EQ(texts[1].points[0], (Point{100 - 20, 352 + 7}));
  // Left, i = 10: " 5.0" ends 10 pixels left of the rectangle, centred on y = 5.
  EXPECT_EQ(texts[23].text, " 5.0");
  EXPECT_EQ(texts[23].points[0], (Point{100 - 32 - 10, 50 - 8}));
  EXPECT_EQ(texts[22].points[0], (Point{100 - 104 - 10, 50 - 8}));
  // 33 outer ticks of 4 pixels: bottom, left and right edges.
  EXPECT_EQ(window.Lines().size(), 33u);
  EXPECT_EQ(window.font.color, s.fontColor);
  EXPECT_EQ(window.pen.color, s.graphColor);
}

// A canvas whose letters grow with the font, about 8 pixels a character at 12 points, so
// that labels drawn in a smaller font take less room.
class ScaledTextCanvas : public RecordingCanvas {
 public:
  int TextWidth(std::string_view text) override {
    return static_cast<int>(text.size()) * font.size * 2 / 3;
  }
  int TextHeight(std::string_view) override { return font.size * 4 / 3; }
};

struct LabelBox {
  std::string text;
  Rect box;
};

// The labels and the blanks under them, in the order they were written, each with the
// rectangle it covers.
std::vector<LabelBox> WrittenLabels(ScaledTextCanvas& window) {
  std::vector<LabelBox> written;
  for (const auto& op : window.ops) {
    if (op.kind != RecordingCanvas::Kind::Text) continue;
    window.font = op.font;
    const Point at = op.points[0];
    written.push_back(
        {op.text,
         {at.x, at.y, at.x + window.TextWidth(op.text), at.y + window.TextHeight(op.text)}});
  }
  return written;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(LongTickLabels, TakeTheEFormAndStayApart) {
  struct Row {
    double min, max;
    const char* firstX;  // the label at min on each axis
    const char* firstY;
  };
  const Row rows[] = {
      {-5, 5, "-5.00", "-5.0"},
      {-1e308, 1e308, "-1.000E+308", "-1.000E+308"},
      {1e300, 2e300, "1.000E+300", "1.000E+300"},
      {-1e10, 1e10, "-1.000E+10", "-1.000E+10"},
      {0, 1e7, "  0.0", "  0.0"},
      {-123456, 123456, "-123456.0", "-123456.0"},
      {100000, 100000.1, "100000.000", "100000.00"},  // ten characters: still fixed
      {-1e12, 1e12, "-1.000E+12", "-1.000E+12"},      // 15 characters in fixed point
  };
  // A graph as wide as on a full screen, one a small window leaves, and the square of a
  // polar graph in a small window (where wide labels take two rows).
  const Rect graphs[] = {{207, 95, 1244, 713}, {120, 60, 420, 300}, {120, 60, 270, 210}};
  for (const Row& row : rows) {
    for (const Rect& graph : graphs) {
      SCOPED_TRACE(std::to_string(row.min) + ".." + std::to_string(row.max) + " on a graph " +
                   std::to_string(graph.Width()) + " wide");
      EXPECT_EQ(FormatXTick(row.min, row.min, row.max), row.firstX);
      EXPECT_EQ(FormatYTick(row.min, row.min, row.max), row.firstY);
      AppState s;
      s.xMin = s.yMin = row.min;
      s.xMax = s.yMax = row.max;
      s.graphLeft = graph.left;
      s.graphTop = graph.top;
      s.graphRight = graph.right;
      s.graphBottom = graph.bottom;
      ScaledTextCanvas window;
      DrawTickLabels(window, s, s);
      const std::vector<LabelBox> written = WrittenLabels(window);
      ASSERT_EQ(written.size(), 24u);
      for (std::size_t i = 1; i < written.size(); i += 2) {
        const LabelBox& label = written[i];
        EXPECT_LE(label.text.size(), 13u) << label.text;
        // No other label of its edge meets it, and no blanks written after it wipe any of
        // it (the first twelve texts are the bottom edge's; at the corner the two edges'
        // cells meet only in the blank rows above and below the figures).
        for (std::size_t j = 0; j < written.size(); ++j) {
          const bool blanks = j % 2 == 0;
          if (j == i || (i < 12) != (j < 12) || (blanks && j < i)) continue;
          EXPECT_FALSE(Meet(label.box, written[j].box))
              << "\"" << label.text << "\" meets \"" << written[j].text << "\"";
        }
      }
    }
  }
}

// The labels keep the font in force wherever they have room, and only there draw smaller;
// the canvas keeps the font in force for what comes after.
TEST(LongTickLabels, ShrinkOnlyWhereTheyWouldMeet) {
  struct Row {
    const char* what;
    double xMin, xMax;
    int graphWidth;
    bool smaller;
  };
  const Row rows[] = {
      {"the default axes on a full screen", -5, 5, 1037, false},
      {"wide labels on a full screen", -1e308, 1e308, 1037, false},
      {"wide labels on a narrow graph", -1e308, 1e308, 300, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AppState s;
    s.xMin = row.xMin;
    s.xMax = row.xMax;
    s.graphLeft = 207;
    s.graphTop = 95;
    s.graphRight = s.graphLeft + row.graphWidth;
    s.graphBottom = 713;
    ScaledTextCanvas window;
    DrawTickLabels(window, s, s);
    for (const auto& op : window.ops) {
      if (op.kind != RecordingCanvas::Kind::Text) continue;
      if (row.smaller) {
        EXPECT_LT(op.font.size, s.fontSize) << op.text;
      } else {
        EXPECT_EQ(op.font.size, s.fontSize) << op.text;
      }
    }
    EXPECT_EQ(window.font.size, s.fontSize);
  }
}

TEST(YCaption, CentredOnTheStripReadingUpward) {
  RecordingCanvas strip(35, 400);
  DrawYCaption(strip, "Height", 0x0000FF, 12);
  ASSERT_EQ(strip.ops.size(), 1u);
  EXPECT_EQ(strip.ops[0].points[0], (Point{8, 200 + 24}));
  EXPECT_EQ(strip.ops[0].font.orientation, 900);
  EXPECT_EQ(strip.ops[0].font.color, 0x0000FFu);
  EXPECT_EQ(strip.font.orientation, 0);
}

}  // namespace
}  // namespace grafyx
