#include "e2e/dialog_answers.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "e2e/user_input.h"

namespace grafyx::e2e {

namespace {

constexpr int kLookEveryMs = 25;

std::string Describe(const QWidget& dialog) {
  return "\"" + dialog.windowTitle().toStdString() + "\" (" + dialog.metaObject()->className() +
         "): " + DialogText(dialog).toStdString();
}

// With GRAFYX_E2E_SCREENSHOTS naming a folder, the screen is saved there before each
// answer, to see what the user saw.
void SaveScreenshot(int number, const std::string& what) {
  const QString folder = qEnvironmentVariable("GRAFYX_E2E_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QString name = QString::fromStdString(what);
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
  QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
  test.replace('/', '_');
  const QString file = QStringLiteral("%1/%2-%3-%4.png").arg(folder, test).arg(number).arg(name);
  QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace

DialogAnswers::DialogAnswers() {
  Watch();
}

void DialogAnswers::Expect(std::string what, Answer answer) {
  pending_.push_back({std::move(what), std::move(answer), false});
}

void DialogAnswers::MayFollow(std::string what, Answer answer) {
  pending_.push_back({std::move(what), std::move(answer), true});
}

bool DialogAnswers::AllGiven() const {
  return NotGiven().empty();
}

std::vector<std::string> DialogAnswers::NotGiven() const {
  std::vector<std::string> missing;
  for (const Entry& entry : pending_) {
    if (!entry.optional) missing.push_back(entry.what);
  }
  return missing;
}

void DialogAnswers::Watch() {
  // The next look is set out first: an answer may bring up a dialog of its own and does
  // not return until that one is answered too.
  QTimer::singleShot(kLookEveryMs, this, [this] { Watch(); });
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr || dialog == answered_ || !dialog->isVisible()) return;
  Give(*dialog);
}

void DialogAnswers::Give(QWidget& dialog) {
  answered_ = &dialog;
  dialog.installEventFilter(this);
  if (pending_.empty()) {
    ADD_FAILURE() << "a dialog nobody expected: " << Describe(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    return;
  }
  Entry entry = std::move(pending_.front());
  pending_.pop_front();
  WaitInFront(dialog);
  SaveScreenshot(++shown_, entry.what);
  entry.answer(dialog);
}

bool DialogAnswers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == answered_) {
    watched->removeEventFilter(this);
    answered_ = nullptr;
  }
  return false;
}

namespace {

// Types the path into the name box of a file dialog of Qt's own that is to `mode`, having
// chosen `type` first when one is given; any other dialog is closed with a failure.
DialogAnswers::Answer NameTheFile(QFileDialog::AcceptMode mode, const QString& path,
                                  const QString& type) {
  return [mode, path, type](QWidget& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    auto* name =
        files != nullptr ? files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (name == nullptr || files->acceptMode() != mode) {
      ADD_FAILURE() << "expected " << (mode == QFileDialog::AcceptSave ? "a save" : "an open")
                    << " dialog, found " << Describe(dialog);
      Press(Qt::Key_Escape);
      return;
    }
    if (!type.isEmpty() && !ChooseFileType(*files, type)) {
      Press(Qt::Key_Escape);
      return;
    }
    Click(*name);
    // Keys go to the name field itself: the completer's list, which opens as the path is
    // typed, may hold the keyboard focus for a moment on a busy machine.
    QTest::keyClicks(name, path);
    EXPECT_EQ(name->text(), path);
    // The folder's entries are read in the background, so the completer's list may open
    // after the typing and take the Return; it is closed first and the Return given to the
    // field, whence it reaches the dialog's default button.
    if (const QCompleter* completer = name->completer(); completer != nullptr) {
      completer->popup()->hide();
    }
    QTest::keyClick(name, Qt::Key_Return);
  };
}

}  // namespace

DialogAnswers::Answer SaveAs(const QString& path, const QString& type) {
  return NameTheFile(QFileDialog::AcceptSave, path, type);
}

DialogAnswers::Answer OpenFile(const QString& path) {
  return NameTheFile(QFileDialog::AcceptOpen, path, {});
}

DialogAnswers::Answer Dismiss() {
  return [](QWidget&) { Press(Qt::Key_Escape); };
}

}  // namespace grafyx::e2e
