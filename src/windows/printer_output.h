#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "output/listing_layout.h"

class QPrinter;

namespace grafyx {

// Prints a listing: the header and the dash line on the first page, the rows after
// them, in 10-point black text from the left margin, a new page wherever a row would
// not fit. The job ends on every path. Returns an empty text, or why nothing printed.
QString PrintListingPages(QPrinter& printer, const ListingHeading& heading,
                          const QStringList& rows);

// Prints the picture stretched into the rectangle from (30, 30) to (W, W x its height
// / its width), where W is 0.8 of the page width.
QString PrintGraphPicture(QPrinter& printer, const QImage& picture);

// Prints the data table as its grid lays it out, one line per row (the titles first):
// the row labels at the left margin, data column c at c x columnPitch - 30, in 10-point
// black text. The layout is in screen pixels, scaled to the printer's resolution, and
// the pitch widens where a cell's text would run into the next column. A row that
// would run past the page's foot starts the next page.
QString PrintDataTable(QPrinter& printer, const std::vector<QStringList>& rows, int columnPitch);

// The rectangle PrintGraphPicture draws into on a page of this width.
QRect GraphPrintRect(int pageWidth, const QSize& picture);

}  // namespace grafyx
