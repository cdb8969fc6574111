/*
 * Places the lines of a printed listing at heights on printer pages, and supplies the fixed header
 * and dash line that head each kind of listing.
 */
#include "output/listing_layout.h"

#include "state/plot_mode.h"

namespace grafyx {

std::vector<PrintedPage> LayOutListing(const QString& header, const QString& dashLine,
                                       const QStringList& rows, int lineStep, int pageHeight) {
  // Even with no rows there is one page, holding the header and dash line.
  std::vector<PrintedPage> pages(1);
  int y = kListingMargin;
  pages.back().push_back({y, header});
  y += lineStep;
  pages.back().push_back({y, dashLine});
  for (const QString& row : rows) {
    y += lineStep;
    // A row that would reach past the page height starts a new page one step below the margin. For
    // example, with step 20 and height 100, the rows sit at 50 and 70; the next row, at 90, would
    // end at 110, so it opens page two at 30.
    if (y + lineStep > pageHeight) {
      pages.emplace_back();
      y = kListingMargin + lineStep;
    }
    pages.back().push_back({y, row});
  }
  return pages;
}

ListingHeading FunctionValuesHeading(PlotMode plotMode) {
  if (plotMode == PlotMode::kPolar) {
    return {QStringLiteral("         t           R(t)"), QString(35, '-')};
  }
  if (plotMode == PlotMode::kParametric) {
    return {QStringLiteral("         t           X            Y"), QString(46, '-')};
  }
  return {QStringLiteral("         x           F(x)"), QString(35, '-')};
}

ListingHeading NewtonHeading() {
  return {QStringLiteral("      n           X(n)                 F(X(n))"), QString(48, '-')};
}

ListingHeading SeriesHeading() {
  return {QStringLiteral("        k            a(k)              Sum          "), QString(54, '-')};
}

}  // namespace grafyx
