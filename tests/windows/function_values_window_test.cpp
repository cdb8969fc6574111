#include "windows/function_values_window.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <string>

namespace grafyx {
namespace {

// A tiny step would list rows without end: the listing keeps a fixed number and says in
// its last line how many more there were.
TEST(FunctionValuesWindow, KeepsAtMostItsRowLimitAndCountsTheRest) {
  FunctionValuesWindow list;
  list.ClearRows();
  const int total = FunctionValuesWindow::kMaxRows + 25;
  for (int i = 0; i < total; ++i) {
    list.AddRow("row " + std::to_string(i));
    if (i % 10000 == 0) list.FlushRows();  // a trace flushes at every event pump
  }
  list.FinishRows();
  const QStringList lines = list.Lines();
  ASSERT_EQ(lines.size(), FunctionValuesWindow::kMaxRows + 1);
  EXPECT_EQ(lines[FunctionValuesWindow::kMaxRows - 1],
            QStringLiteral("row %1").arg(FunctionValuesWindow::kMaxRows - 1));
  EXPECT_EQ(lines.back(), QStringLiteral("(25 more rows were left out of this listing)"));

  list.ClearRows();
  list.AddRow("fresh");
  list.FinishRows();
  EXPECT_EQ(list.Lines(), QStringList{QStringLiteral("fresh")}) << "a new listing starts again";
}

// A listing on screen shows its rows as the trace flushes them; a hidden one gets them
// all when it is shown.
TEST(FunctionValuesWindow, ShowsItsRowsWhenFlushedOnScreenOrWhenShown) {
  FunctionValuesWindow list;
  auto* box = list.findChild<QPlainTextEdit*>(QStringLiteral("Values"));
  ASSERT_NE(box, nullptr);
  list.ClearRows();
  list.AddRow("  1");
  list.AddRow("  2");
  list.FinishRows();
  list.show();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("  1\n  2"));

  list.ClearRows();
  list.AddRow("  3");
  list.FlushRows();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("  3")) << "seen during the draw";
  list.AddRow("  4");
  list.FinishRows();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("  3\n  4"));
}

}  // namespace
}  // namespace grafyx
