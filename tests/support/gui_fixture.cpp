#include "support/gui_fixture.h"

#include <QApplication>

namespace grafyx {

void GuiTest::SetUp() {
  program = std::make_unique<Program>(ui);
  program->screenSize = [] { return QSize(1920, 1080); };
}

void GuiTest::TearDown() {
  for (const std::string& entry : ui.unexpected) ADD_FAILURE() << "unexpected " << entry;
  EXPECT_EQ(ui.PendingAnswers(), 0u) << "scripted answers never used";
  program.reset();
  QApplication::processEvents();
}

}  // namespace grafyx
