#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/application_icon.h"
#include "app/program.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  grafyx::StyleApplication();
  grafyx::SetApplicationIcon();
  return RUN_ALL_TESTS();
}
