#include "windows/function_values_window.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace grafyx
