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
    list.AddRow({ValueRow::Form::Rectangular, static_cast<double>(i), 0.5});
    if (i % 10000 == 0) list.FlushRows();  // a trace flushes at every event pump
  }
  list.FinishRows();
  const QStringList lines = list.Lines();
  ASSERT_EQ(lines.size(), FunctionValuesWindow::kMaxRows + 1);
  EXPECT_EQ(lines[FunctionValuesWindow::kMaxRows - 1],
            QString::fromStdString(RectangularRow(FunctionValuesWindow::kMaxRows - 1, 0.5)));
  EXPECT_EQ(lines.back(), QStringLiteral("(25 more rows were left out of this listing)"));

  list.ClearRows();
  list.AddRow({ValueRow::Form::Sequence, 7, 2});
  list.FinishRows();
  EXPECT_EQ(list.Lines(), QStringList{QStringLiteral("     7.000       2.0000")})
      << "a new listing starts again";
}

// A listing on screen shows its rows as the trace flushes them; a hidden one gets them
// all when it is shown.
TEST(FunctionValuesWindow, ShowsItsRowsWhenFlushedOnScreenOrWhenShown) {
  FunctionValuesWindow list;
  auto* box = list.findChild<QPlainTextEdit*>(QStringLiteral("Values"));
  ASSERT_NE(box, nullptr);
  list.ClearRows();
  list.AddRow({ValueRow::Form::Rectangular, 1, 0.5});
  list.AddRow({ValueRow::Form::Rectangular, 2, 0.25});
  list.FinishRows();
  list.show();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("     1.000       0.5000\n     2.000       0.2500"));

  list.ClearRows();
  list.AddRow({ValueRow::Form::Polar, 3, -1});
  list.FlushRows();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("     3.000      -1.0000"))
      << "seen during the draw";
  list.AddRow({ValueRow::Form::Polar, 4, 1e7});
  list.FinishRows();
  EXPECT_EQ(box->toPlainText(),
            QStringLiteral("     3.000      -1.0000\n     4.000,       1.000E+07"));
}

}  // namespace
}  // namespace grafyx
