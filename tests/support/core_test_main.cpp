#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

// The core draws text through Qt's font machinery, which needs a GUI application
// object; the offscreen platform needs no display.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
