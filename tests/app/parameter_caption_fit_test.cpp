// The parameter captions under the graph: every value shown whole in its own place,
// however long its text, and none running into the next.

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "graph/parameter_caption.h"
#include "support/gui_fixture.h"

namespace grafyx {
namespace {

class ParameterCaptionFit : public GuiTest {
 protected:
  QLabel& Caption(int index) { return Label(("Label" + std::to_string(12 + index)).c_str()); }
};

TEST_F(ParameterCaptionFit, EveryValueShowsWholeInItsOwnPlace) {
  struct Row {
    const char* what;
    std::array<double, 6> values;
  };
  const Row rows[] = {
      {"ordinary values", {1, -1, -3, 0, 2.5, 0.125}},
      {"the largest and smallest", {1e300, -1e300, -1.7976931348623157e308, 1e-120, -4.9e-324, 0}},
      {"the longest fixed texts", {-9999999, 1234567.5, -1234567.5, 10000000, -0.0002, 123456.789}},
  };
  ClickChoice('1');
  screen().ShowParameterPanel();
  const QFrame& panel = Child<QFrame>("Panel10");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (int i = 0; i < 6; ++i) screen().SetParameterCaption(i, ParameterCaption(i, row.values[i]));
    for (int i = 0; i < 6; ++i) {
      const QLabel& caption = Caption(i);
      const std::string expected = ParameterCaption(i, row.values[i]);
      SCOPED_TRACE(expected);
      EXPECT_EQ(caption.text().toStdString(), expected) << "the whole text";
      EXPECT_LE(QFontMetrics(caption.font()).horizontalAdvance(caption.text()),
                caption.contentsRect().width())
          << "inside its place";
      EXPECT_TRUE(panel.contentsRect().contains(caption.geometry()));
      if (i > 0) {
        EXPECT_FALSE(caption.geometry().intersects(Caption(i - 1).geometry()));
      }
    }
  }
  // A short value after a long one is shown in the panel's own figures again.
  screen().SetParameterCaption(0, ParameterCaption(0, 2));
  EXPECT_EQ(Caption(0).font().pixelSize(), screen().font().pixelSize());
}

}  // namespace
}  // namespace grafyx
