#include "windows/parameter_sliders_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace grafyx {
namespace {

// The window taken down with the keyboard in a limit field moves the focus away from it;
// that is no edit of the user's, and a handler run then would reach a window half gone.
TEST(ParameterSlidersWindowTest, TakenDownWithAFieldInFocusRunsNoLeaveHandler) {
  for (const char* field : {"Edit1", "Edit2"}) {  // a's Start, a's End
    int left = 0;
    auto window = std::make_unique<ParameterSlidersWindow>();
    window->OnStartLeft([&left](int) { ++left; });
    window->OnEndLeft([&left](int) { ++left; });
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); })) << field;
    window.reset();
    EXPECT_EQ(left, 0) << field;
  }
}

}  // namespace
}  // namespace grafyx
