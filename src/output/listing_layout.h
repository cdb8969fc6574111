#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "state/plot_mode.h"

namespace grafyx {

// A printed listing: 10-point black text from a margin of 10 printer pixels, one line
// step (the height of "M") per line; the header and its dash line head the first page
// only.
inline constexpr int kListingFontSize = 10;
inline constexpr int kListingMargin = 10;

struct PrintedLine {
  int y;  // top of the text, in printer pixels
  QString text;
};
using PrintedPage = std::vector<PrintedLine>;

// Lays the header, the dash line and the rows out on pages of the given height.
std::vector<PrintedPage> LayOutListing(const QString& header, const QString& dashLine,
                                       const QStringList& rows, int lineStep, int pageHeight);

// The header and dash lines of the program's listings.
struct ListingHeading {
  QString header;
  QString dashLine;
};
ListingHeading FunctionValuesHeading(PlotMode plotMode);
ListingHeading NewtonHeading();
ListingHeading SeriesHeading();

}  // namespace grafyx
