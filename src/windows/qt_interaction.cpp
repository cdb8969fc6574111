#include "windows/qt_interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace grafyx {

namespace {

QMessageBox::StandardButton StandardButtonFor(ModalResult result) {
  switch (result) {
    case ModalResult::Ok: return QMessageBox::Ok;
    case ModalResult::Cancel: return QMessageBox::Cancel;
    case ModalResult::Abort: return QMessageBox::Abort;
    case ModalResult::Retry: return QMessageBox::Retry;
    case ModalResult::Ignore: return QMessageBox::Ignore;
    case ModalResult::Yes: return QMessageBox::Yes;
    case ModalResult::No: return QMessageBox::No;
    case ModalResult::Close: return QMessageBox::Close;
    case ModalResult::None: break;
  }
  return QMessageBox::NoButton;
}

QString FilterString(const QStringList& filters) {
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

ModalResult QtInteraction::ShowModal(QDialog& dialog) {
  const int result = dialog.exec();
  return result == QDialog::Rejected ? ModalResult::Cancel : static_cast<ModalResult>(result);
}

void QtInteraction::ShowMessage(const QString& text) {
  // Some messages break their line with a carriage return, which a Qt label ignores.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), shown, QMessageBox::Ok,
                  QApplication::activeWindow());
  // What a message names (a web address, a file) can be selected and copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

ModalResult QtInteraction::Ask(const QString& text, MessageKind kind, ButtonSet buttons,
                               ModalResult defaultButton) {
  QMessageBox::Icon icon = QMessageBox::Information;
  QString title;
  switch (kind) {
    case MessageKind::Information:
      icon = QMessageBox::Information;
      title = QStringLiteral("Information");
      break;
    case MessageKind::Warning:
      icon = QMessageBox::Warning;
      title = QStringLiteral("Warning");
      break;
    case MessageKind::Error:
      icon = QMessageBox::Critical;
      title = QStringLiteral("Error");
      break;
    case MessageKind::Confirmation:
      icon = QMessageBox::Question;
      title = QStringLiteral("Confirmation");
      break;
  }
  QMessageBox box(icon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
  constexpr ModalResult kAnswers[] = {ModalResult::Ok,    ModalResult::Cancel, ModalResult::Abort,
                                      ModalResult::Retry, ModalResult::Ignore, ModalResult::Yes,
                                      ModalResult::No};
  for (ModalResult r : kAnswers) {
    if (buttons & Buttons({r})) box.addButton(StandardButtonFor(r));
  }
  if (defaultButton != ModalResult::None && (buttons & Buttons({defaultButton}))) {
    box.setDefaultButton(StandardButtonFor(defaultButton));
  }
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (ModalResult r : kAnswers) {
    if (StandardButtonFor(r) == pressed) return r;
  }
  return ModalResult::Cancel;
}

void QtInteraction::ShowError(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Error"), text);
}

void QtInteraction::ShowErrorBox(const QString& caption, const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), caption, text);
}

void QtInteraction::Beep() {
  QApplication::beep();
}

QString QtInteraction::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
  QString start = request.directory;
  if (!request.fileName.isEmpty())
    start =
        request.directory.isEmpty() ? request.fileName : request.directory + '/' + request.fileName;
  return QFileDialog::getOpenFileName(parent, request.caption, start,
                                      FilterString(request.filters));
}

// The dialog adds the ending before it checks for a file to replace, so a bare name
// that becomes an existing file is asked about like any other.
QString QtInteraction::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent, request.caption, request.directory, FilterString(request.filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const auto suffixOf = [&request](const QString& filter) {
    const qsizetype i = request.filters.indexOf(filter);
    if (i >= 0 && i < request.filterSuffixes.size() && !request.filterSuffixes[i].isEmpty())
      return request.filterSuffixes[i];
    return request.defaultSuffix;
  };
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog, &suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// The toolkit's dialog keeps a fixed number of custom colours; any beyond it are left out.
std::optional<Color> QtInteraction::ChooseColor(QWidget* parent, Color initial,
                                                const std::vector<Color>& customColors) {
  const int slots = std::min(QColorDialog::customCount(), static_cast<int>(customColors.size()));
  for (int i = 0; i < slots; ++i) QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

bool QtInteraction::PrintDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool QtInteraction::PrinterSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void QtInteraction::PutClipboardImage(const QImage& picture) {
  QGuiApplication::clipboard()->setImage(picture);
}

void QtInteraction::PutClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

std::optional<QImage> QtInteraction::ClipboardImage() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return std::nullopt;
  QImage picture = qvariant_cast<QImage>(data->imageData());
  if (picture.isNull()) return std::nullopt;
  return picture;
}

bool QtInteraction::StartProgram(const QString& program) {
  return QProcess::startDetached(program, {});
}

// Qt hands an address to xdg-open without waiting and counts it opened once xdg-open
// starts, so "no method available" (no browser at all) or a browser that could not start
// would pass unseen: the classroom saw nothing happen. Where xdg-open is the desktop's
// opener it is run here and its exit code awaited for a moment; 0 is success. One still
// running by then has started a browser in its foreground (some desktops' handlers do)
// and is taken to have opened the page; it goes on running. Elsewhere Qt's own answer
// stands: false when it found no browser to start.
bool QtInteraction::OpenUrl(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!opener.isEmpty()) {
    constexpr int kOpenerAnswerMs = 3000;
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
      process->deleteLater();
      return false;
    }
    if (!process->waitForFinished(kOpenerAnswerMs)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  }
#endif
  return QDesktopServices::openUrl(url);
}

}  // namespace grafyx
