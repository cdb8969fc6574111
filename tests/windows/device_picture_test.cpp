#include "windows/device_picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/recorded_image_canvas.h"

namespace grafyx {
namespace {

// A curve of joined lines with a caption, drawn in `steps` parts.
void DrawCurvePart(Canvas& c, int part, int steps) {
  c.pen = Pen{0xFF0000, 2};
  const int from = 5 + part * 100 / steps;
  const int to = 5 + (part + 1) * 100 / steps;
  c.MoveTo(from, 60 - from / 2);
  for (int x = from + 1; x <= to; ++x) c.LineTo(x, 60 - x / 2 - (x % 7));
  c.font = Font{0x008000, 8, 0, false};
  c.brush.style = BrushStyle::Clear;
  c.TextOut(from, 62, "t");
}

QImage Drawn(const DevicePicture& picture) {
  return picture.Image().convertToFormat(QImage::Format_RGB32);
}

// Brought up to date after every part, the copy is the one drawn at once from all calls.
TEST(DevicePicture, DrawnInStepsItIsTheSameAsDrawnAtOnce) {
  RecordedImageCanvas picture(120, 80);
  DevicePicture inSteps;
  for (int part = 0; part < 4; ++part) {
    DrawCurvePart(picture, part, 4);
    ASSERT_TRUE(inSteps.Update(picture, 2));
  }
  DevicePicture atOnce;
  ASSERT_TRUE(atOnce.Update(picture, 2));
  EXPECT_EQ(inSteps.Image().size(), QSize(240, 160));
  EXPECT_EQ(inSteps.Image().devicePixelRatio(), 2);
  EXPECT_EQ(Drawn(inSteps), Drawn(atOnce));
  EXPECT_NE(Drawn(atOnce).pixel(2 * 50, 2 * 35), qRgb(255, 255, 255)) << "the curve is drawn";
}

// A picture cleared and drawn again starts the copy again, even when it has as many calls
// as before by the next update; so does a new ratio or size.
TEST(DevicePicture, ACopyStartsAgainWhenThePictureOrTheRatioDoes) {
  RecordedImageCanvas picture(120, 80);
  DevicePicture copy;
  DrawCurvePart(picture, 0, 1);
  ASSERT_TRUE(copy.Update(picture, 2));
  const std::size_t calls = picture.Drawings().CallCount();

  picture.Clear(120, 80);
  picture.pen = Pen{0x0000FF, 1};
  picture.MoveTo(0, 79);
  for (std::size_t i = 0; picture.Drawings().CallCount() <= calls; ++i) {
    picture.LineTo(static_cast<int>(i % 120), static_cast<int>(i % 2) * 79);
  }
  ASSERT_TRUE(copy.Update(picture, 2));
  DevicePicture fresh;
  ASSERT_TRUE(fresh.Update(picture, 2));
  EXPECT_EQ(Drawn(copy), Drawn(fresh));

  ASSERT_TRUE(copy.Update(picture, 1.5));
  EXPECT_EQ(copy.Image().size(), QSize(180, 120));
  picture.SetSize(100, 60);
  ASSERT_TRUE(copy.Update(picture, 1.5));
  EXPECT_EQ(copy.Image().size(), QSize(150, 90));
}

// Drawings that mix colours with what lies under them are not kept as calls: the caller
// shows the picture's own pixels instead.
TEST(DevicePicture, APictureNotKeptAsCallsHasNoCopy) {
  RecordedImageCanvas picture(40, 30);
  DevicePicture copy;
  picture.pen = Pen{0xFF0000, 1, PenStyle::Solid, PenMode::Xor};
  picture.MoveTo(0, 0);
  picture.LineTo(39, 29);
  ASSERT_FALSE(picture.KeptAsDrawings());
  EXPECT_FALSE(copy.Update(picture, 2));
  EXPECT_FALSE(copy.Update(RecordedImageCanvas(), 2)) << "nor an empty one";
}

}  // namespace
}  // namespace grafyx
