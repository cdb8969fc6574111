#include "app/application_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSize>
#include <QString>

// The icon's resource lives in a static library, where nothing else would make the linker keep
// it; the initialiser cannot be called from inside a namespace.
static void InitIconResource() {
  Q_INIT_RESOURCE(grafyx);
}

namespace grafyx {

QIcon ApplicationIcon() {
  InitIconResource();
  QIcon icon;
  for (const int side : {48, 256}) {
    icon.addFile(QStringLiteral(":/icons/grafyx-%1.png").arg(side), QSize(side, side));
  }
  return icon;
}

void SetApplicationIcon() {
  QApplication::setWindowIcon(ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.grafyx.Grafyx"));
}

}  // namespace grafyx
