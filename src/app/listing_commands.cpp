#include "app/listing_commands.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextCursor>

#include "app/program.h"
#include "output/listing_file.h"
#include "platform/interaction.h"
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
  selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return selected;
}

bool NoFileChosen(const QString& fileName) {
  return fileName.isEmpty() || fileName == QStringLiteral("NoTitle");
}

FileDialogRequest SaveListingRequest(const QString& fileName) {
  FileDialogRequest request;
  request.caption = QStringLiteral("Save As");
  request.fileName = fileName;
  request.filters = {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")};
  return request;
}

void WriteListing(Program& program, const ListingParts& parts) {
  const QString error = WriteListingFile(*parts.fileName, parts.lines());
  if (!error.isEmpty()) program.ui.ShowError(error);
}

}  // namespace

void CutListing(Interaction& ui, QPlainTextEdit& text) {
  if (!text.textCursor().hasSelection()) return;
  const QString selected = SelectedText(text);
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

void SaveListing(Program& program, const ListingParts& parts) {
  if (!parts.listed()) return;
  if (NoFileChosen(*parts.fileName)) {
    SaveListingAs(program, parts);
    return;
  }
  WriteListing(program, parts);
}

void SaveListingAs(Program& program, const ListingParts& parts) {
  if (!parts.listed()) return;
  const QString chosen = program.ui.SaveFileName(parts.window, SaveListingRequest(*parts.fileName));
  if (chosen.isEmpty()) return;
  *parts.fileName = chosen;
  parts.window->setWindowTitle(parts.captionPrefix + QFileInfo(chosen).fileName());
  WriteListing(program, parts);
}

void PrintListing(Program& program, const ListingParts& parts) {
  if (!parts.listed()) return;
  if (!program.ui.PrintDialog(parts.window, *program.printer)) return;
  const QString error = PrintListingPages(*program.printer, parts.heading(), parts.lines());
  if (!error.isEmpty()) program.ui.ShowError(error);
}

void ConnectFunctionValuesCommands(Program& program) {
  FunctionValuesWindow& list = *program.functionValues;
  Program* p = &program;
  ListingParts parts;
  parts.window = &list;
  parts.text = &list.TextBox();
  parts.fileName = &list.fileName;
  parts.listed = [p] { return p->state.valuesListed; };
  parts.captionPrefix = QString::fromUtf8(kFunctionValuesCaption);
  parts.heading = [p] { return FunctionValuesHeading(p->state.plotMode); };
  parts.lines = [&list] { return list.Lines(); };

  // Each command runs behind the command boundary; those that read the rows wait for
  // a running drawing to stop, so they see the whole listing.
  auto guarded = [p](std::function<void()> command) {
    return [p, command = std::move(command)] { p->Guard(command); };
  };
  auto afterDrawing = [p](std::function<void()> command) {
    return [p, command = std::move(command)] {
      p->Guard([p, &command] { p->RunStoppingDraw(command); });
    };
  };
  using C = ListingCommand;
  list.OnCommand(C::Cut, guarded([p, &list] { CutListing(p->ui, list.TextBox()); }));
  list.OnCommand(C::Copy, guarded([p, &list] { CopyListing(p->ui, list.TextBox()); }));
  list.OnCommand(C::Save, afterDrawing([p, parts] { SaveListing(*p, parts); }));
  list.OnCommand(C::SaveAs, afterDrawing([p, parts] { SaveListingAs(*p, parts); }));
  list.OnCommand(C::Print, afterDrawing([p, parts] { PrintListing(*p, parts); }));
  // Back to the graph window, which is open whenever this one is: showing it afresh
  // would lay it out again and clear the graph.
  list.OnCommand(C::Exit, guarded([p, &list] {
                   list.hide();
                   if (!p->graphWindow->isVisible()) return;
                   p->graphWindow->raise();
                   p->graphWindow->activateWindow();
                 }));
}

namespace {

// Save, Save As and Print of one numeric listing window run the shared listing commands.
template <typename Window, typename Command>
void ConnectListingFileCommands(Program& program, Window& window, const ListingParts& parts,
                                Command save, Command saveAs, Command print) {
  Program* p = &program;
  auto connect = [&](Command command, void (*run)(Program&, const ListingParts&)) {
    window.OnCommand(command, [p, parts, run] { p->Guard([&] { run(*p, parts); }); });
  };
  connect(save, SaveListing);
  connect(saveAs, SaveListingAs);
  connect(print, PrintListing);
}

}  // namespace

void ConnectNumericListingCommands(Program& program) {
  Program* p = &program;
  NewtonListWindow& newton = *program.newtonList;
  const ListingParts newtonParts{.window = &newton,
                                 .text = &newton.TextBox(),
                                 .fileName = &newton.fileName,
                                 .listed = [p] { return p->state.newtonListed; },
                                 .captionPrefix = QString::fromUtf8(kNewtonCaption),
                                 .heading = [] { return NewtonHeading(); },
                                 .lines = [&newton] { return newton.Lines(); }};
  ConnectListingFileCommands(program, newton, newtonParts, ListingCommand::Save,
                             ListingCommand::SaveAs, ListingCommand::Print);

  SeriesWindow& series = *program.seriesWindow;
  const ListingParts seriesParts{.window = &series,
                                 .text = &series.TextBox(),
                                 .fileName = &series.fileName,
                                 .listed = [p] { return p->state.seriesListed; },
                                 .captionPrefix = QString::fromUtf8(kSeriesCaption),
                                 .heading = [] { return SeriesHeading(); },
                                 .lines = [&series] { return series.Lines(); }};
  ConnectListingFileCommands(program, series, seriesParts, SeriesCommand::Save,
                             SeriesCommand::SaveAs, SeriesCommand::Print);
}

}  // namespace grafyx
