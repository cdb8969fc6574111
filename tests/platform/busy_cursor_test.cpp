/*
 * Checks that BusyCursor shows the wait override cursor for exactly its scope, also when an
 * exception unwinds it, and that nested instances keep the outer one shown.
 */
#include "platform/busy_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

namespace grafyx {
namespace {

// True only for an override cursor of wait shape; no override, or one of another shape, counts as
// not busy.
bool BusyShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

TEST(BusyCursor, ShowsForTheScopeAndGoesOnEveryPathOut) {
  ASSERT_FALSE(BusyShown());
  {
    BusyCursor busy;
    EXPECT_TRUE(BusyShown());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  try {
    BusyCursor busy;
    throw std::runtime_error("a computation abandoned midway");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr)
      << "an abandoned command leaves no busy cursor";
}

TEST(BusyCursor, NestedScopesRestoreInTurn) {
  {
    BusyCursor outer;
    {
      BusyCursor inner;
      EXPECT_TRUE(BusyShown());
    }
    EXPECT_TRUE(BusyShown()) << "the outer computation is still running";
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace grafyx
