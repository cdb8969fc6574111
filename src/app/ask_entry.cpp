/*
 * Copies the request's four texts into the dialog, then selects the entry once its new text is in
 * place.
 */
#include "app/ask_entry.h"

#include "windows/entry_dialog.h"

namespace grafyx {

void AskEntry(EntryDialog& dialog, const EntryRequest& request) {
  dialog.setWindowTitle(request.title);
  dialog.SetHeading(request.heading);
  dialog.SetPrompt(request.prompt);
  dialog.SetEntry(request.entry);
  dialog.SelectEntry();
}

}  // namespace grafyx
