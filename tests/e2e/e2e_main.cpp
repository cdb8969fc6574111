#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/application_icon.h"
#include "app/program.h"

// The suite needs a real X server with a window manager, as a student's desktop has:
// run_e2e.sh starts both.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::fprintf(stderr, "e2e_tests: no X display; run it through tests/e2e/run_e2e.sh\n");
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  grafyx::StyleApplication();
  grafyx::SetApplicationIcon();
  return RUN_ALL_TESTS();
}
