#include <QImageReader>
#include <QWidget>

#include "app/graph_output_fixture.h"
#include "platform/color.h"

namespace grafyx {
namespace {

// Run at the screen's own scale and, through a second test entry, at QT_SCALE_FACTOR=2.
class DevicePixels : public GraphOutputTest {
 protected:
  QWidget& GraphView() { return Child("Image1"); }
};

// Saved and copied pictures are in the graph's own pixels, whatever the screen's density:
// the full graph as wide as the image plus twice the label margin and as tall as the
// window less its menu bar, the inside and the clipboard as large as the graph image.
TEST_F(DevicePixels, SavedAndCopiedPicturesHaveTheGraphsOwnSizes) {
  DrawCurve();
  const QSize inside = GraphView().size();
  const QSize full(inside.width() + 2 * state().labelMargin,
                   screen().height() - state().menuHeight);
  ui.AnswerFile(Path("full.png"));
  Item("IncludeAxisLabels1").trigger();
  ui.AnswerFile(Path("inside.png"));
  Item("SaveInsideRectangle").trigger();
  Item("CopyGraph1").trigger();

  EXPECT_EQ(QImageReader(Path("full.png")).size(), full);
  EXPECT_EQ(QImageReader(Path("inside.png")).size(), inside);
  ASSERT_TRUE(ui.clipboardImage.has_value());
  EXPECT_EQ(ui.clipboardImage->size(), inside);
  EXPECT_EQ(state().fullBitmap.Image().size(), full);
}

// On a screen of two device pixels per pixel the curve is drawn at the device pixels:
// its edges fall inside the graph's own pixels, which a bitmap of the graph's size
// blown up cannot show, and every device pixel of the curve's colour lies on or beside
// a pixel of the curve in the graph's own picture.
TEST_F(DevicePixels, OnADenseScreenTheCurveIsDrawnAtTheDevicePixels) {
  const qreal ratio = GraphView().devicePixelRatioF();
  if (ratio != 2) GTEST_SKIP() << "needs a screen of 2 device pixels per pixel";
  DrawCurve();
  const QImage picture = GraphPicture();
  const QImage shown = GraphView().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), picture.size() * 2);
  ASSERT_EQ(picture.size(), GraphView().size()) << "the picture stays at the graph's size";

  const QRgb curve = ToQColor(state().graphColor).rgb();
  const auto curveNear = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (picture.valid(x + dx, y + dy) && picture.pixel(x + dx, y + dy) == curve) return true;
      }
    }
    return false;
  };
  int splitPixels = 0;
  int curvePixels = 0;
  int strayPixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb corner = shown.pixel(2 * x, 2 * y);
      bool split = false;
      for (int d = 0; d < 4; ++d) {
        const QRgb p = shown.pixel(2 * x + d % 2, 2 * y + d / 2);
        split = split || p != corner;
        if (p != curve) continue;
        ++curvePixels;
        if (!curveNear(x, y)) ++strayPixels;
      }
      if (split) ++splitPixels;
    }
  }
  EXPECT_GT(curvePixels, 4 * picture.width()) << "the curve is shown";
  EXPECT_GT(splitPixels, picture.width()) << "edges inside the graph's own pixels";
  EXPECT_EQ(strayPixels, 0);
}

}  // namespace
}  // namespace grafyx
