#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "output/listing_layout.h"

class QPlainTextEdit;
class QWidget;

namespace grafyx {

class Interaction;
class Program;

// What the commands shared by the listing windows work on: the window, its text box,
// the file it was last saved to, whether it holds a listing, the caption prefix shown
// before the file name after Save As, and its printed heading.
struct ListingParts {
  QWidget* window = nullptr;
  QPlainTextEdit* text = nullptr;
  QString* fileName = nullptr;
  std::function<bool()> listed;
  QString captionPrefix;
  std::function<ListingHeading()> heading;
  // The rows as the box shows them.
  std::function<QStringList()> lines;
};

// Cut and Copy do nothing without a selection. After a cut the box is read-only.
void CutListing(Interaction& ui, QPlainTextEdit& text);
void CopyListing(Interaction& ui, QPlainTextEdit& text);
// Save asks for a name first when none was chosen yet; Save, Save As and Print do
// nothing while the window holds no listing.
void SaveListing(Program& program, const ListingParts& parts);
void SaveListingAs(Program& program, const ListingParts& parts);
void PrintListing(Program& program, const ListingParts& parts);

// The function-values window's menu.
void ConnectFunctionValuesCommands(Program& program);
// Its caption after Save As, before the file name.
inline constexpr const char* kFunctionValuesCaption = " Function Values  ";

}  // namespace grafyx
