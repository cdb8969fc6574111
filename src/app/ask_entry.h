#pragma once

#include <QString>

namespace grafyx {

class EntryDialog;

// What the one-line dialog asks: its title, the heading across the top, the prompt left
// of the entry and the entry's text at the start.
struct EntryRequest {
  QString title = {};
  QString heading = {};
  QString prompt = {};
  QString entry = {};
};

// Puts the question in the dialog with the entry's text selected, so that typing
// replaces it; the caller shows the dialog.
void AskEntry(EntryDialog& dialog, const EntryRequest& request);

}  // namespace grafyx
