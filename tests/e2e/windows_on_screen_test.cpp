#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <initializer_list>
#include <string>
#include <vector>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/area_choices_window.h"
#include "windows/data_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/plot_options_window.h"
#include "windows/series_window.h"

namespace grafyx::e2e {

namespace {

// Looks at the frames, some 10 ms apart, in which none may move before they count as placed.
constexpr int kUnmovedLooks = 5;

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

std::string NameOf(const QWidget& window) {
  return window.objectName().toStdString() + " \"" + window.windowTitle().trimmed().toStdString() +
         "\"";
}

// The shown windows that the window manager frames; popups and tool tips have no frame.
std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) {
      shown.push_back(window);
    }
  }
  return shown;
}

// The window manager's frame has a title bar. (While the frame is being built, its
// margins can come out negative.)
bool Framed(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || !handle->isExposed()) return false;
  const QMargins margins = handle->frameMargins();
  return margins.top() > 0 && margins.left() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
}

// The frame around the window as the window system has it now. (QWidget::frameGeometry()
// can keep a frame it saw while the window manager was still building it.)
QRect FrameOf(const QWidget& window) {
  return window.windowHandle()->frameGeometry();
}

QRect AreaOf(const QWidget& window) {
  return window.screen()->availableGeometry();
}

bool Whole(const QWidget& window) {
  return Framed(window) && AreaOf(window).contains(FrameOf(window));
}

template <typename Test>
bool ForEveryShownWindow(Test test) {
  for (const QWidget* window : ShownWindows()) {
    if (!test(*window)) return false;
  }
  return true;
}

// Every shown window's frame, title bar and borders included, lies inside the screen's
// available area once the window manager has framed and placed it.
void ExpectEveryShownWindowWhole(const std::string& step) {
  SCOPED_TRACE(step);
  WaitUntil([] { return ForEveryShownWindow(Framed); });
  // The window manager may still move a window it has just framed, as it places it: the
  // frames are taken as placed once every one is whole and none has moved for some looks.
  std::vector<QRect> lastFrames;
  int unmoved = 0;
  WaitUntil([&] {
    if (!ForEveryShownWindow(Framed)) {
      unmoved = 0;
      lastFrames.clear();
      return false;
    }
    std::vector<QRect> frames;
    for (const QWidget* window : ShownWindows()) frames.push_back(FrameOf(*window));
    unmoved = frames == lastFrames && ForEveryShownWindow(Whole) ? unmoved + 1 : 0;
    lastFrames = std::move(frames);
    return unmoved >= kUnmovedLooks;
  });
  for (const QWidget* window : ShownWindows()) {
    EXPECT_TRUE(Framed(*window)) << NameOf(*window) << " was never framed";
    EXPECT_TRUE(AreaOf(*window).contains(FrameOf(*window)))
        << NameOf(*window) << " at " << Describe(FrameOf(*window)) << " on "
        << Describe(AreaOf(*window));
  }
}

class WindowsOnScreen : public ProgramRun {
 protected:
  // Chooses the graph window's menu item and checks the window it opens with the rest.
  void Open(std::initializer_list<const char*> item, const QWidget& window, const char* what) {
    ChooseMenuItem(*program().graphWindow(), item);
    EXPECT_TRUE(WaitUntil([&window] { return window.isVisible(); })) << what << " did not open";
    ExpectEveryShownWindowWhole(what);
  }
  void ExitGraphWindow() { ChooseMenuItem(*program().graphWindow(), {"File1", "Exit1"}); }
};

// On a student's desktop, at the usual scale and at QT_SCALE_FACTOR=2, no window of the
// program has its title bar, menus or buttons off the screen.
TEST_F(WindowsOnScreen, EveryWindowAStudentOpensIsWhole) {
  const bool ran = Run([&] {
    ExpectEveryShownWindowWhole("the main menu");
    GraphWindow& graph = *program().graphWindow();
    for (const char mode : {'2', '3', '1'}) {
      ChooseOnMainMenu(mode);
      EXPECT_TRUE(WaitUntil([&graph] { return graph.isVisible(); }));
      ExpectEveryShownWindowWhole(std::string("the graph window in mode ") + mode);
      if (mode != '1') ExitGraphWindow();
    }
    Open({"Sliders1"}, *program().sliders(), "the sliders");
    Open({"Edit1", "Colors1"}, *program().colors(), "the colours");
    Open({"File1", "ListFunctionvalues1"}, *program().functionValues(), "the function values");
    Open({"Series1"}, *program().seriesWindow(), "the series");
    const auto* help = graph.findChild<QWidget*>(QStringLiteral("Help1Dlg"));
    ASSERT_NE(help, nullptr);
    Open({"GrafyxHelp1"}, *help, "the help");
    // Shown again, the help is placed beside the graph window while it is on the screen.
    Open({"GrafyxHelp1"}, *help, "the help, asked for again");
    ExitGraphWindow();

    answers->Expect("the message to click on Data Table", [](QWidget&) {
      ExpectEveryShownWindowWhole("the data mode's message");
      Press(Qt::Key_Return);
    });
    ChooseOnMainMenu('4');
    Open({"DataTable1"}, *program().dataWindow(), "the data window");
    Open({"Features1"}, *program().plotOptions(), "the plot options");
    ExitGraphWindow();

    ChooseOnMainMenu('5');
    Open({"AreaType1"}, *program().areaChoices(), "the area choices");
    ExitGraphWindow();
  });
  ASSERT_TRUE(ran);
}

}  // namespace

}  // namespace grafyx::e2e
