#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <string>

#include "e2e/program_run.h"
#include "e2e/user_input.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"

namespace grafyx::e2e {

namespace {

class PrintJobName : public ProgramRun {};

// The file name Qt's print dialog offers for printing to a PDF file.
QString OfferedFile(QWidget& dialog) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  return name == nullptr ? QString() : name->text();
}

// Printing to a PDF file: the dialog offers a file named after the job, the graph's
// "Graph.pdf"; printed there, the listing printed next is offered "Function Values.pdf"
// beside it instead of the graph's file, which it would have written over.
TEST_F(PrintJobName, EachJobIsOfferedAFileOfItsOwnName) {
  const QString graphFile = PathOf(QStringLiteral("Graph.pdf"));
  const bool ran = Run([&] {
    GraphWindow& graph = *program().graphWindow();
    AppState& s = program().state();
    ChooseOnMainMenu('1');
    ASSERT_TRUE(WaitInFront(graph));
    // A curve drawn, so that its values are listed.
    answers->Expect("the function editor", [](QWidget&) {
      Type(QStringLiteral("x"));
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && s.funcText == "x"; }));
    ASSERT_TRUE(BringToFront(graph));
    program().drawSession().SetPace(0);
    Press(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return s.graphDrawn && !s.drawing; }));
    ASSERT_TRUE(BringToFront(graph));

    answers->Expect("the print dialog for the graph", [&](QWidget& dialog) {
      auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
      EXPECT_NE(printers, nullptr);
      if (printers == nullptr) return Press(Qt::Key_Escape);
      const int pdf = printers->count() - 1;  // Qt puts printing to a PDF file last
      printers->setCurrentIndex(pdf);
      EXPECT_TRUE(OfferedFile(dialog).endsWith(QStringLiteral("/Graph.pdf")))
          << OfferedFile(dialog).toStdString();
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
      EXPECT_NE(name, nullptr);
      if (name == nullptr) return Press(Qt::Key_Escape);
      name->setText(graphFile);
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_F, Qt::AltModifier);  // File, then Pr&int Graph
    QMenu* file = graph.findChild<QMenu*>(QStringLiteral("File1"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WaitUntil([file] { return file->isVisible(); }));
    Press(Qt::Key_I);
    ASSERT_TRUE(WaitUntil([&] { return answers->AllGiven() && QFile::exists(graphFile); }));

    ASSERT_TRUE(BringToFront(graph));
    Press(Qt::Key_F, Qt::AltModifier);  // File, then &List Function values
    ASSERT_TRUE(WaitUntil([file] { return file->isVisible(); }));
    Press(Qt::Key_L);
    FunctionValuesWindow& values = *program().functionValues();
    ASSERT_TRUE(WaitInFront(values));
    answers->Expect("the print dialog for the function values", [&](QWidget& dialog) {
      EXPECT_EQ(OfferedFile(dialog).toStdString(),
                PathOf(QStringLiteral("Function Values.pdf")).toStdString());
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return answers->AllGiven(); }));
  });
  ASSERT_TRUE(ran);
}

}  // namespace

}  // namespace grafyx::e2e
