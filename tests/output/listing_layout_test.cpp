/*
 * Tests LayOutListing, which places a header, a dash line and rows on printed pages as texts at y
 * positions, and tests the headings of each listing. On the first page the header sits at y 10 and
 * each later line one step further down. A line stays on a page only while its y plus the step is
 * within the page height.
 */
#include "output/listing_layout.h"

#include <gtest/gtest.h>

#include "state/plot_mode.h"

namespace grafyx {
namespace {

QStringList Rows(int count) {
  QStringList rows;
  for (int i = 1; i <= count; ++i) rows << QStringLiteral("row %1").arg(i);
  return rows;
}

TEST(ListingLayout, FirstPageHasHeaderDashesThenRowsOneStepApart) {
  // With step 12 and page height 1000, the header sits at 10, the dashes at 22, and the rows at
  // 34, 46 and 58.
  const auto pages = LayOutListing("head", "----", Rows(3), 12, 1000);
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& page = pages[0];
  ASSERT_EQ(page.size(), 5u);
  EXPECT_EQ(page[0].y, 10);
  EXPECT_EQ(page[0].text, "head");
  EXPECT_EQ(page[1].y, 22);
  EXPECT_EQ(page[1].text, "----");
  EXPECT_EQ(page[2].y, 34);
  EXPECT_EQ(page[4].y, 58);
  EXPECT_EQ(page[4].text, "row 3");
}

// Page height 100, step 10: rows at 30..90 fit (y + 10 <= 100); the row that would be
// at 100 goes to the next page at 20, with no header there.
TEST(ListingLayout, ARowThatDoesNotFitStartsTheNextPageOneStepBelowTheMargin) {
  const auto pages = LayOutListing("head", "----", Rows(13), 10, 100);
  ASSERT_EQ(pages.size(), 2u);
  // The header and dash line, then rows 1 to 7 at y 30 to 90.
  ASSERT_EQ(pages[0].size(), 2u + 7u);
  EXPECT_EQ(pages[0].back().y, 90);
  EXPECT_EQ(pages[0].back().text, "row 7");
  // Rows 8 to 13 at y 20, 30, and so on up to 70.
  ASSERT_EQ(pages[1].size(), 6u);
  EXPECT_EQ(pages[1].front().y, 20);
  EXPECT_EQ(pages[1].front().text, "row 8");
  EXPECT_EQ(pages[1].back().y, 70);
  EXPECT_EQ(pages[1].back().text, "row 13");
}

TEST(ListingLayout, EveryRowIsPrintedOnceInOrderAcrossManyPages) {
  const QStringList rows = Rows(1000);
  const auto pages = LayOutListing("h", "-", rows, 17, 500);
  QStringList printed;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (std::size_t i = 0; i < pages[p].size(); ++i) {
      // Skips the header and dash line, which are the first two entries of the first page only.
      if (p == 0 && i < 2) continue;
      EXPECT_LE(pages[p][i].y + 17, 500);
      printed << pages[p][i].text;
    }
  }
  EXPECT_EQ(printed, rows);
  // With rows 17 apart under a height of 500, fewer than 30 rows fit a page, so 1000 rows need
  // more than 30 pages.
  EXPECT_GT(pages.size(), 30u);
}

TEST(ListingHeadings, TextsAndDashLines) {
  EXPECT_EQ(FunctionValuesHeading(PlotMode::kRectangular).header, "         x           F(x)");
  EXPECT_EQ(FunctionValuesHeading(PlotMode::kDataPoints).dashLine, QString(35, '-'));
  EXPECT_EQ(FunctionValuesHeading(PlotMode::kPolar).header, "         t           R(t)");
  EXPECT_EQ(FunctionValuesHeading(PlotMode::kParametric).header,
            "         t           X            Y");
  EXPECT_EQ(FunctionValuesHeading(PlotMode::kParametric).dashLine, QString(46, '-'));
  EXPECT_EQ(NewtonHeading().header, "      n           X(n)                 F(X(n))");
  EXPECT_EQ(NewtonHeading().dashLine, QString(48, '-'));
  EXPECT_EQ(SeriesHeading().header, "        k            a(k)              Sum          ");
  EXPECT_EQ(SeriesHeading().dashLine, QString(54, '-'));
}

}  // namespace
}  // namespace grafyx
