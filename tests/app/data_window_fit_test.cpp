#include <QAbstractScrollArea>
#include <QPushButton>
#include <QScreen>

#include "data_window_fixture.h"
#include "windows/plot_options_window.h"
#include "windows/regression_dialog.h"

namespace grafyx {
namespace {

// Run at the screen's own scale and, through a second test entry, at QT_SCALE_FACTOR=2,
// where the designed data window is taller than the screen.
using DataWindowFit = DataWindowTest;

// The data window, with its statistics and regression results shown, and the two windows
// it and the graph window open for the data: each frame lies inside the screen's
// available area, and every control of the data window is in view in its client area.
TEST_F(DataWindowFit, TheDataWindowsFitTheScreenWithEveryControlInView) {
  TypeColumns({{"1", "2", "3"}, {"2", "4", "7"}});
  Command("Descriptive1");
  Command("LinearRegression1");
  Item("Features1").trigger();
  QApplication::processEvents();

  const QRect area = data().screen()->availableGeometry();
  for (QWidget* window :
       {static_cast<QWidget*>(&data()), static_cast<QWidget*>(program().regressionDialog()),
        static_cast<QWidget*>(program().plotOptions())}) {
    SCOPED_TRACE(window->objectName().toStdString());
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(area.contains(window->frameGeometry()));
  }
  QTest::mouseClick(&ChildOf<QPushButton>(*program().regressionDialog(), "OKBtn"), Qt::LeftButton);
  // What of the client area is in view: a scrolling client's viewport, or the client.
  QWidget* central = data().centralWidget();
  const auto* scroller = qobject_cast<QAbstractScrollArea*>(central);
  const QWidget& view = scroller != nullptr ? *scroller->viewport() : *central;
  for (const char* name : {"DataGrid", "StatGrid", "Memo1", "CloseToPlot"}) {
    SCOPED_TRACE(name);
    const QWidget& control = ChildOf<QWidget>(data(), name);
    ASSERT_TRUE(control.isVisible());
    const QRect place(control.mapTo(&view, QPoint(0, 0)), control.size());
    EXPECT_TRUE(view.rect().contains(place)) << "inside the client area, not scrolled away";
  }
}

}  // namespace
}  // namespace grafyx
