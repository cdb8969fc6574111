/*
 * Gives the function-values, Newton-Raphson and series listing windows their Cut, Copy, Save, Save
 * As, Print and Exit commands. Each window is described once by a ListingParts. Its lambdas read
 * the listed flag, the heading and the rows only when a command runs, so one description serves
 * every later listing. Save falls back to Save As when no file has been chosen. Save As stores the
 * chosen name and sets the caption before writing. Print names the job, asks through the print
 * dialog and prints to the one shared printer.
 */
#include "app/listing_commands.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextCursor>

#include "app/command_connection.h"
#include "output/listing_file.h"
#include "platform/interaction.h"
#include "state/draw_results.h"
#include "state/function_texts.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"
#include "windows/newton_list_window.h"
#include "windows/printer_output.h"
#include "windows/series_window.h"

namespace grafyx {

namespace {

// A selection holds paragraph or line separators where the box shows line breaks.
QString SelectedText(const QPlainTextEdit& text) {
  QString selected = text.textCursor().selectedText();
  // Without these replacements every block break would reach the clipboard as a separator
  // character, not a newline.
  selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return selected;
}

bool NoFileChosen(const QString& fileName) {
  // An empty name and the literal NoTitle both count as no file, so Save goes through Save As in
  // either case.
  return fileName.isEmpty() || fileName == QStringLiteral("NoTitle");
}

FileDialogRequest SaveListingRequest(const QString& fileName) {
  FileDialogRequest request;
  request.caption = QStringLiteral("Save As");
  // The dialog opens on the last name, which may be empty or NoTitle.
  request.fileName = fileName;
  request.filters = {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")};
  return request;
}

}  // namespace

void CutListing(Interaction& ui, QPlainTextEdit& text) {
  if (!text.textCursor().hasSelection()) return;
  // The text is taken before removal, because the selection is gone once it has been removed.
  const QString selected = SelectedText(text);
  // The box is made writable only long enough for removeSelectedText to act on it.
  text.setReadOnly(false);
  QTextCursor cursor = text.textCursor();
  cursor.removeSelectedText();
  text.setTextCursor(cursor);
  text.setReadOnly(true);
  ui.PutClipboardText(selected);
}

void CopyListing(Interaction& ui, QPlainTextEdit& text) {
  if (!text.textCursor().hasSelection()) return;
  ui.PutClipboardText(SelectedText(text));
}

void ListingCommands::WriteListing(const ListingParts& parts) {
  // The name is read through the pointer when the command runs, so a name set by Save As is used.
  // A non-empty result is the error to show.
  const QString error = WriteListingFile(*parts.fileName, parts.lines());
  if (!error.isEmpty()) ui_.ShowError(error);
}

void ListingCommands::SaveListing(const ListingParts& parts) {
  // The flag comes from DrawResults through the lambda at call time.
  if (!parts.listed()) return;
  if (NoFileChosen(*parts.fileName)) {
    SaveListingAs(parts);
    return;
  }
  WriteListing(parts);
}

void ListingCommands::SaveListingAs(const ListingParts& parts) {
  if (!parts.listed()) return;
  const QString chosen = ui_.SaveFileName(parts.window, SaveListingRequest(*parts.fileName));
  // An empty result means the dialog was cancelled, and the stored name and caption are left as
  // they were.
  if (chosen.isEmpty()) return;
  *parts.fileName = chosen;
  // Only the bare file name is shown: a chosen path ending in /roots.txt gives the prefix followed
  // by roots.txt.
  parts.window->setWindowTitle(parts.captionPrefix + QFileInfo(chosen).fileName());
  WriteListing(parts);
}

void ListingCommands::PrintListing(const ListingParts& parts) {
  if (!parts.listed()) return;
  // The job is named before the dialog appears, and the same printer_ serves all three windows.
  NamePrintJob(printer_, parts.job);
  // False from the dialog means nothing is printed.
  if (!ui_.PrintDialog(parts.window, printer_)) return;
  const QString error = PrintListingPages(printer_, parts.heading(), parts.lines());
  if (!error.isEmpty()) ui_.ShowError(error);
}

void ListingCommands::Connect(const CommandConnection& connection) {
  ConnectFunctionValues(connection);
  ConnectNumericListings(connection);
}

void ListingCommands::ConnectFunctionValues(const CommandConnection& connection) {
  FunctionValuesWindow& list = windows_.functionValues;
  const DrawResults& results = results_;
  const FunctionTexts& texts = texts_;
  ListingParts parts;
  parts.window = &list;
  parts.text = &list.TextBox();
  parts.fileName = &list.fileName;
  // Read when a command runs, so a listing made after connecting still counts.
  parts.listed = [&results] { return results.valuesListed; };
  parts.captionPrefix = QString::fromUtf8(kFunctionValuesCaption);
  parts.heading = [&texts] { return FunctionValuesHeading(texts.plotMode); };
  parts.lines = [&list] { return list.Lines(); };
  parts.job = PrintJob::FunctionValues;

  // Each command runs behind the command boundary; those that read the rows wait for
  // a running drawing to stop, so they see the whole listing.
  using C = ListingCommand;
  list.OnCommand(C::Cut, connection.Guarded([this, &list] { CutListing(ui_, list.TextBox()); }));
  list.OnCommand(C::Copy, connection.Guarded([this, &list] { CopyListing(ui_, list.TextBox()); }));
  // parts is copied into each command, because this function has returned by the time the commands
  // run.
  list.OnCommand(C::Save, connection.GuardedStoppingDraw([this, parts] { SaveListing(parts); }));
  list.OnCommand(C::SaveAs,
                 connection.GuardedStoppingDraw([this, parts] { SaveListingAs(parts); }));
  list.OnCommand(C::Print, connection.GuardedStoppingDraw([this, parts] { PrintListing(parts); }));
  // Back to the graph window, which is open whenever this one is: showing it afresh
  // would lay it out again and clear the graph.
  list.OnCommand(C::Exit, connection.Guarded([this, &list] {
    list.hide();
    // A hidden graph window stays hidden: it is only brought forward when it is already visible.
    if (!screen_.isVisible()) return;
    screen_.raise();
    screen_.activateWindow();
  }));
}

// Save, Save As and Print of one numeric listing window run the shared listing commands.
template <typename Window, typename Command>
void ListingCommands::ConnectFileCommands(const CommandConnection& connection, Window& window,
                                          const ListingParts& parts, Command save, Command saveAs,
                                          Command print) {
  auto connect = [&](Command command, void (ListingCommands::*run)(const ListingParts&)) {
    // These use Guarded, so unlike the function-values window's Save, Save As and Print, they run
    // without stopping a drawing first.
    window.OnCommand(command, connection.Guarded([this, parts, run] { (this->*run)(parts); }));
  };
  connect(save, &ListingCommands::SaveListing);
  connect(saveAs, &ListingCommands::SaveListingAs);
  connect(print, &ListingCommands::PrintListing);
}

void ListingCommands::ConnectNumericListings(const CommandConnection& connection) {
  const DrawResults& results = results_;
  NewtonListWindow& newton = windows_.newtonList;
  const ListingParts newtonParts{.window = &newton,
                                 .text = &newton.TextBox(),
                                 .fileName = &newton.fileName,
                                 .listed = [&results] { return results.newtonListed; },
                                 .captionPrefix = QString::fromUtf8(kNewtonCaption),
                                 .heading = [] { return NewtonHeading(); },
                                 .lines = [&newton] { return newton.Lines(); },
                                 .job = PrintJob::NewtonIterations};
  ConnectFileCommands(connection, newton, newtonParts, ListingCommand::Save, ListingCommand::SaveAs,
                      ListingCommand::Print);

  SeriesWindow& series = windows_.series;
  const ListingParts seriesParts{.window = &series,
                                 .text = &series.TextBox(),
                                 .fileName = &series.fileName,
                                 .listed = [&results] { return results.seriesListed; },
                                 .captionPrefix = QString::fromUtf8(kSeriesCaption),
                                 .heading = [] { return SeriesHeading(); },
                                 .lines = [&series] { return series.Lines(); },
                                 .job = PrintJob::Series};
  // The series window's commands are SeriesCommand values, not ListingCommand values, which is why
  // ConnectFileCommands takes the command type as a template parameter.
  ConnectFileCommands(connection, series, seriesParts, SeriesCommand::Save, SeriesCommand::SaveAs,
                      SeriesCommand::Print);
}

}  // namespace grafyx
