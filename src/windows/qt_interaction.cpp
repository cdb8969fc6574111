#include "windows/qt_interaction.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace grafyx {

namespace {

QMessageBox::StandardButton StandardButtonFor(int result) {
  switch (result) {
    case mrOK: return QMessageBox::Ok;
    case mrCancel: return QMessageBox::Cancel;
    case mrAbort: return QMessageBox::Abort;
    case mrRetry: return QMessageBox::Retry;
    case mrIgnore: return QMessageBox::Ignore;
    case mrYes: return QMessageBox::Yes;
    case mrNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

QString FilterString(const QStringList& filters) {
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

int QtInteraction::ShowModal(QDialog& dialog) {
  const int result = dialog.exec();
  return result == QDialog::Rejected ? mrCancel : result;
}

void QtInteraction::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

int QtInteraction::Ask(const QString& text, MessageKind kind, ButtonSet buttons) {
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
  for (int r = mrOK; r <= mrNo; ++r) {
    if (buttons & (1u << r)) box.addButton(StandardButtonFor(r));
  }
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (int r = mrOK; r <= mrNo; ++r) {
    if (StandardButtonFor(r) == pressed) return r;
  }
  return mrCancel;
}

void QtInteraction::ShowError(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Error"), text);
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

QString QtInteraction::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent, request.caption, request.directory, FilterString(request.filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

std::optional<Color> QtInteraction::ChooseColor(QWidget* parent, Color initial) {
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

}  // namespace grafyx
