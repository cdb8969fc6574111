#include "windows/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScopedValueRollback>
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

// The window's frame as the window system reports it; none while the window manager is
// still building it (a frame that does not yet hold the window gives negative margins).
QMargins OwnFrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return {};
  const QMargins margins = handle->frameMargins();
  const bool whole =
      std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) >= 0;
  return whole ? margins : QMargins();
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

}  // namespace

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

namespace {

// Fits each framed window as it is shown, with the frame it will most likely get, and
// again when it first comes on the screen: by then the window manager has framed and
// placed it, and its real frame may be larger than the guess. (The Move events in
// between can carry a passing place the window had while it was being framed.) A window
// the program moves or resizes while it is shown is fitted again; one the user drags
// partly off the screen is left where the user put it.
class ScreenFitter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (QWidget* window = FramedWindow(watched)) Shown(*window);
        break;
      case QEvent::Hide:
        if (QWidget* window = FramedWindow(watched)) unexposed_.removeAll(window);
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (QWidget* window = FramedWindow(watched); window && !event->spontaneous()) {
          ChangedByProgram(*window);
        }
        break;
      case QEvent::Expose:
        if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed()) {
          Exposed(*handle);
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  static QWidget* FramedWindow(QObject* watched) {
    if (!watched->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(watched);
    return IsFramedWindow(*widget) ? widget : nullptr;
  }

  void Shown(QWidget& window) {
    unexposed_.removeAll(nullptr);
    if (!unexposed_.contains(&window)) unexposed_.append(&window);
    Fit(window);
  }

  void ChangedByProgram(QWidget& window) {
    if (window.isVisible() && !OwnFrameMargins(window).isNull()) Fit(window);
  }

  // The first time the window is on the screen with its frame.
  void Exposed(const QWindow& handle) {
    const auto found = std::find_if(unexposed_.begin(), unexposed_.end(),
                                    [&handle](const QPointer<QWidget>& window) {
                                      return window != nullptr && window->windowHandle() == &handle;
                                    });
    if (found == unexposed_.end()) return;
    QWidget* window = *found;
    if (OwnFrameMargins(*window).isNull()) return;
    unexposed_.erase(found);
    Fit(*window);
  }

  // A fit moves and resizes the window; those changes need no second look.
  void Fit(QWidget& window) {
    if (fitting_) return;
    const QScopedValueRollback<bool> busy(fitting_, true);
    FitOnScreen(window);
  }

  QList<QPointer<QWidget>> unexposed_;
  bool fitting_ = false;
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
  const QPoint frameToClient(margins.left(), margins.top());
  // A framed window's frame lies around its client area where the window system last
  // put it (the QWindow knows it first; the widget learns it from a queued event).
  // Before the window manager has framed the window, move() has put the frame's corner
  // at pos().
  const bool framed = !OwnFrameMargins(window).isNull();
  const QRect shown = framed ? window.windowHandle()->geometry()
                             : QRect(window.pos() + frameToClient, window.size());
  const QPoint corner = shown.topLeft() - frameToClient;
  const QSize room = area.size().shrunkBy(margins);
  const QSize client =
      shown.size().boundedTo(room).expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
  // A window that cannot shrink enough keeps its title bar on the screen.
  const QRect frame = FrameInside(QRect(corner, client.grownBy(margins)), area);
  if (frame.topLeft() == corner && client == shown.size()) return;
  // The client area is placed itself, in one step: move() and resize() go by the frame
  // the widget saw last, none before the window is framed, and the frame would land
  // elsewhere.
  window.setGeometry(QRect(frame.topLeft() + frameToClient, client));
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
