#include "app/application_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "support/gui_fixture.h"
#include "windows/axes_dialog.h"
#include "windows/entry_dialog.h"
#include "windows/function_values_window.h"
#include "windows/main_menu_window.h"
#include "windows/parameters_dialog.h"
#include "windows/previous_functions_dialog.h"
#include "windows/two_field_dialog.h"

namespace grafyx {
namespace {

// An icon carries the program's picture when it holds both shipped sizes and each size draws
// the compiled-in file of that size, not a blank or a rescaled neighbour.
void ExpectGrafyxIcon(const QIcon& icon) {
  EXPECT_FALSE(icon.isNull());
  if (icon.isNull()) return;
  const QList<QSize> sizes = icon.availableSizes();
  for (const int side : {48, 256}) {
    SCOPED_TRACE(side);
    EXPECT_TRUE(sizes.contains(QSize(side, side)));
    const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
    const QImage shipped(QStringLiteral(":/icons/grafyx-%1.png").arg(side));
    EXPECT_FALSE(shipped.isNull()) << "the icon resource is not compiled in";
    EXPECT_EQ(drawn.size(), QSize(side, side));
    if (shipped.isNull() || drawn.size() != QSize(side, side)) continue;
    // A pixmap keeps its pixels premultiplied; compare in that form to compare exactly.
    EXPECT_TRUE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << "the icon does not draw the shipped picture";
    // The tile is opaque in the middle: a transparent centre means an empty picture.
    EXPECT_EQ(qAlpha(drawn.pixel(side / 2, side / 2)), 255);
  }
}

TEST(ApplicationIcon, ShipsBothSizesFromItsResource) {
  ExpectGrafyxIcon(ApplicationIcon());
}

TEST(ApplicationIcon, IsTheApplicationsIconAndNamesItsLauncher) {
  ExpectGrafyxIcon(QApplication::windowIcon());
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.grafyx.Grafyx"));
}

using WindowIcons = GuiTest;

TEST_F(WindowIcons, EveryWindowShowsTheApplicationIcon) {
  ClickChoice('1');  // opens the graph window
  ASSERT_TRUE(program().graphWindow()->isVisible());
  const QWidget* windows[] = {
      program().mainMenu(),          program().graphWindow(),      program().entryDialog(),
      program().axesDialog(),        program().twoFieldDialog(),   program().functionValues(),
      program().previousFunctions(), program().parametersDialog(),
  };
  for (const QWidget* window : windows) {
    SCOPED_TRACE(window->objectName().toStdString());
    ExpectGrafyxIcon(window->windowIcon());
  }
}

}  // namespace
}  // namespace grafyx
