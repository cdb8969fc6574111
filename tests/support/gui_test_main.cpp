#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/application_icon.h"
#include "app/program.h"

namespace {

// The fixtures lay the windows out for a 1920 x 1080 screen, and the program keeps its
// windows on the real one: the offscreen platform is given that screen too, unless the
// run names a platform of its own. QT_SCALE_FACTOR still scales it.
void UseFullHdOffscreenScreen(const QTemporaryDir& dir) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "offscreen") return;
  const QString path = dir.filePath(QStringLiteral("screen.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
             R"( "logicalDpi": 96, "dpr": 1}]})");
  file.close();
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path.toLocal8Bit()).constData(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const QTemporaryDir screenDir;
  UseFullHdOffscreenScreen(screenDir);
  QApplication app(argc, argv);
  grafyx::StyleApplication();
  grafyx::SetApplicationIcon();
  return RUN_ALL_TESTS();
}
