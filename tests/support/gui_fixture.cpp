/*
 * Gives each GUI test a fresh Program with all windows made and a fixed screen size, fails the
 * test on unexpected UI calls or unused scripted answers, and clicks main menu buttons.
 */
#include "support/gui_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "windows/main_menu_window.h"

namespace grafyx {

void GuiTest::SetUp() {
  running_ = std::make_unique<Program>(ui);
  program().MakeWindows();  // every window exists from the start, as the tests expect
  program().SetScreenSize([] { return QSize(1920, 1080); });
}

void GuiTest::TearDown() {
  for (const std::string& entry : ui.unexpected) ADD_FAILURE() << "unexpected " << entry;
  EXPECT_EQ(ui.PendingAnswers(), 0u) << "scripted answers never used";
  running_.reset();
  QApplication::processEvents();
}

void GuiTest::ClickChoice(char mode) {
  // Buttons are named Btn plus the mode letter, so 'A' clicks BtnA.
  const std::string name = std::string("Btn") + mode;
  QTest::mouseClick(&ChildOf<QPushButton>(*program().mainMenu(), name.c_str()), Qt::LeftButton);
}

}  // namespace grafyx
