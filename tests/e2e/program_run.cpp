/*
 * A gtest fixture that starts a fresh Program and DialogAnswers for each test, with a temporary
 * folder for its files. Run hands a user function to the event loop: the function runs once the
 * loop starts, then ends the loop with kUserDone, and a limit timer ends any run that is stuck.
 * The helpers open the data table, type into cells by 1-based column and row, and read back cells
 * and files.
 */
#include "e2e/program_run.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <stdexcept>

#include "e2e/user_input.h"
#include "windows/data_window.h"
#include "windows/graph_window.h"
#include "windows/main_menu_window.h"

namespace grafyx::e2e {

namespace {

// The event loop's result when the user is done and the program still runs; a program
// that ended returns 0 from it, as main() does.
constexpr int kUserDone = 77;
// A run stuck on a dialog nobody can answer ends here, with a failure.
constexpr int kRunLimitMs = 30000;

// Throws instead of returning null, so a missing control stops the step at once.
template <typename T>
T& Named(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromUtf8(name));
  if (child == nullptr) throw std::runtime_error(std::string("no control named ") + name);
  return *child;
}

// A modal dialog is named first, because it is what blocks the run.
std::string InFront() {
  const QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = QApplication::activeWindow();
  return front == nullptr ? "nothing" : "\"" + front->windowTitle().toStdString() + "\"";
}

}  // namespace

void ProgramRun::SetUp() {
  ASSERT_TRUE(folder.isValid());
  running_ = std::make_unique<Program>(ui);
  answers = std::make_unique<DialogAnswers>();
  program().mainMenu()->show();
  ASSERT_TRUE(WaitInFront(*program().mainMenu()));
}

// The answers are destroyed before the program, and their watch timer with them.
void ProgramRun::TearDown() {
  for (const std::string& what : answers->NotGiven()) ADD_FAILURE() << "never came: " << what;
  answers.reset();
  running_.reset();
  QApplication::processEvents();
}

bool ProgramRun::Run(const std::function<void()>& user) {
  // Every timer below uses `run` as its context, so a limit or exit timer still pending is dropped
  // when Run returns.
  QObject run;  // what is still set out for this run is dropped with it
  bool overran = false;
  QTimer::singleShot(0, &run, [&run, &user] {
    user();
    QTimer::singleShot(0, &run, [] { QCoreApplication::exit(kUserDone); });
  });
  QTimer::singleShot(kRunLimitMs, &run, [&overran] {
    overran = true;
    ADD_FAILURE() << "the run was stopped after " << kRunLimitMs << " ms with " << InFront()
                  << " in front";
    QCoreApplication::exit(kUserDone);
  });
  // exec returns 0 only when the program ended by itself, and 77 when the user was done or the
  // limit was hit.
  ended_ = QApplication::exec() == 0 && !overran;
  // An ASSERT inside `user` leaves only that lambda, so a fatal failure is checked for here.
  return !overran && !HasFatalFailure();
}

void ProgramRun::ChooseOnMainMenu(char choice) {
  // For example, '4' clicks the button named "Btn4".
  const std::string name = std::string("Btn") + choice;
  Click(Named<QPushButton>(*program().mainMenu(), name.c_str()));
}

void ProgramRun::OpenDataTable() {
  // The answer is set out first, since the message box comes up inside the commands below.
  answers->Expect("the message to click on Data Table", [](QWidget& box) {
    EXPECT_EQ(DialogText(box).toStdString(), "Click on Data Table to enter your data");
    Press(Qt::Key_Return);
  });
  ChooseOnMainMenu('4');
  ChooseMenuItem(*program().graphWindow(), {"DataTable1"});
  WaitInFront(*program().dataWindow());
}

void ProgramRun::TypeIntoCell(int col, int row, const QString& text) {
  auto& grid = Named<QTableView>(*program().dataWindow(), "DataGrid");
  BringToFront(grid);
  // The 1-based column and row become a 0-based model index, so (2, 2) clicks the centre of
  // index(1, 1) in viewport coordinates.
  Click(*grid.viewport(), grid.visualRect(grid.model()->index(row - 1, col - 1)).center());
  Type(text);
  Press(Qt::Key_Return);
}

std::string ProgramRun::Cell(int col, int row) const {
  return program().table().grid.Cell(col, row);
}

QString ProgramRun::PathOf(const QString& name) const {
  return folder.filePath(name);
}

std::string ProgramRun::FilesInFolder() const {
  return QDir(folder.path())
      .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)
      .join(QStringLiteral(", "))
      .toStdString();
}

QByteArray ProgramRun::ContentsOf(const QString& name) const {
  QFile file(PathOf(name));
  // A file that cannot be opened reads as empty.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace grafyx::e2e
