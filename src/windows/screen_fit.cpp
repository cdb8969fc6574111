#include "windows/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace grafyx {

namespace {

// Windows with a frame of their own; popups, tool tips and the like place themselves.
bool IsFramedWindow(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

QMargins OwnFrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The frame of a shown window of the program of the given type, if there is one.
std::optional<QMargins> ShownFrameMargins(const QWidget& besides, Qt::WindowType type) {
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &besides || !other->isVisible() || other->windowType() != type) continue;
    const QMargins shown = OwnFrameMargins(*other);
    if (!shown.isNull()) return shown;
  }
  return std::nullopt;
}

// The window manager gives a window its frame only once it is on the screen. Until then
// the frame of another shown window of the program stands in for it (the same kind of
// window has the same decorations; an ordinary window's are the usual ones), or failing
// that a generous guess, so the window comes out whole.
QMargins FrameMargins(const QWidget& window) {
  const QMargins own = OwnFrameMargins(window);
  if (!own.isNull()) return own;
  for (const Qt::WindowType type : {window.windowType(), Qt::Window, Qt::Dialog, Qt::Tool}) {
    if (const std::optional<QMargins> shown = ShownFrameMargins(window, type)) return *shown;
  }
  constexpr int kBorderGuess = 4;
  const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return {kBorderGuess, titleBar + kBorderGuess, kBorderGuess, kBorderGuess};
}

// Fits each framed window as it is shown, before the window system places it. (Fitting
// it again later would read the geometry while the window manager is still framing it.)
class ScreenFitter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (IsFramedWindow(*window)) FitOnScreen(*window);
    }
    return false;
  }
};

}  // namespace

QRect FrameInside(const QRect& frame, const QRect& area) {
  const int width = std::min(frame.width(), area.width());
  const int height = std::min(frame.height(), area.height());
  const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - width);
  const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - height);
  return {left, top, width, height};
}

void FitOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QMargins margins = FrameMargins(window);
  const bool framed = !OwnFrameMargins(window).isNull();
  // Before the window has a frame, move() has put the frame's corner at pos().
  const QPoint corner = framed ? window.frameGeometry().topLeft() : window.pos();
  const QSize room = area.size().shrunkBy(margins);
  const QSize client = window.size()
                           .boundedTo(room)
                           .expandedTo(window.minimumSize())
                           .boundedTo(window.maximumSize());
  if (client != window.size()) window.resize(client);
  // A window that cannot shrink enough keeps its title bar on the screen.
  const QRect frame = FrameInside(QRect(corner, client.grownBy(margins)), area);
  if (frame.topLeft() == corner) return;
  // A window being shown but not framed yet is placed by its client area.
  const bool placedByClient = !framed && window.testAttribute(Qt::WA_WState_Created);
  window.move(placedByClient ? frame.topLeft() + QPoint(margins.left(), margins.top())
                             : frame.topLeft());
}

void KeepWindowsOnScreen() {
  const QString name = QStringLiteral("ScreenFitter");
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr)
    return;
  auto* fitter = new ScreenFitter(app);
  fitter->setObjectName(name);
  app->installEventFilter(fitter);
}

}  // namespace grafyx
