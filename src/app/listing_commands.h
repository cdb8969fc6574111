#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "output/listing_layout.h"
#include "windows/print_job.h"

class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace grafyx {

struct DrawResults;
struct FunctionTexts;
class CommandConnection;
class FunctionValuesWindow;
class GraphWindow;
class Interaction;
class NewtonListWindow;
class SeriesWindow;

// What the commands shared by the listing windows work on: the window, its text box,
// the file it was last saved to, whether it holds a listing, the caption prefix shown
// before the file name after Save As, its printed heading and the print job's name.
struct ListingParts {
  QWidget* window = nullptr;
  QPlainTextEdit* text = nullptr;
  QString* fileName = nullptr;
  std::function<bool()> listed;
  QString captionPrefix;
  std::function<ListingHeading()> heading;
  // The rows as the box shows them.
  std::function<QStringList()> lines;
  PrintJob job = PrintJob::FunctionValues;
};

// Cut and Copy do nothing without a selection. After a cut the box is read-only.
void CutListing(Interaction& ui, QPlainTextEdit& text);
void CopyListing(Interaction& ui, QPlainTextEdit& text);
// The menus of the listing windows: the function values, the Newton-Raphson iterations
// and the partial sums of a series.
class ListingCommands {
 public:
  struct Windows {
    FunctionValuesWindow& functionValues;
    NewtonListWindow& newtonList;
    SeriesWindow& series;
  };
  // `printer` is the one every print job goes to.
  ListingCommands(const FunctionTexts& texts, const DrawResults& results, Interaction& ui,
                  const Windows& windows, GraphWindow& screen, QPrinter& printer)
      : texts_(texts),
        results_(results),
        ui_(ui),
        windows_(windows),
        screen_(screen),
        printer_(printer) {}

  // The function-values window's menu; Save, Save As and Print of the Newton-Raphson and
  // series listings.
  void Connect(const CommandConnection& connection);

  // Save asks for a name first when none was chosen yet; Save, Save As and Print do
  // nothing while the window holds no listing.
  void SaveListing(const ListingParts& parts);
  void SaveListingAs(const ListingParts& parts);
  void PrintListing(const ListingParts& parts);

 private:
  void ConnectFunctionValues(const CommandConnection& connection);
  void ConnectNumericListings(const CommandConnection& connection);
  template <typename Window, typename Command>
  void ConnectFileCommands(const CommandConnection& connection, Window& window,
                           const ListingParts& parts, Command save, Command saveAs, Command print);
  void WriteListing(const ListingParts& parts);

  const FunctionTexts& texts_;
  const DrawResults& results_;
  Interaction& ui_;
  Windows windows_;
  GraphWindow& screen_;
  QPrinter& printer_;
};
// Its caption after Save As, before the file name.
inline constexpr const char* kFunctionValuesCaption = " Function Values  ";
inline constexpr const char* kNewtonCaption = " Newton-Raphson  ";
inline constexpr const char* kSeriesCaption = " Sum of Series  ";

}  // namespace grafyx
