/*
 * Tests the launcher menu commands (the calculator, the mathematics web page and the help window)
 * by triggering their menu items through the GraphOutputTest fixture. The fixture's `ui` records
 * each outside request as a line in `ui.log` and answers from replies queued beforehand. The tests
 * check those lines, or the windows left on screen.
 */
#include "app/launcher_commands.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "app/graph_output_fixture.h"
#include "windows/help_window.h"

namespace grafyx {
namespace {

using LauncherCommands = GraphOutputTest;

// Only the last listed program is answered as starting, so the log must hold one "start" line per
// program, in list order, showing that each failure moves on to the next.
TEST_F(LauncherCommands, CalcTriesTheCalculatorsInTurnUntilOneStarts) {
  const QStringList programs = CalculatorPrograms();
  ASSERT_GE(programs.size(), 1);
  ui.AnswerProgramsThatStart({programs.back()});
  Item("Calc1").trigger();
  std::vector<std::string> tried;
  for (const QString& name : programs) tried.push_back("start " + name.toStdString());
  EXPECT_EQ(ui.log, tried);
}

// No program is answered as starting, so each one is tried once and a single error line follows:
// the log holds the program count plus one.
TEST_F(LauncherCommands, CalcSaysSoWhenNoCalculatorStarts) {
  Item("Calc1").trigger();
  ASSERT_FALSE(ui.log.empty());
  // rfind with position 0 is a prefix test: it returns 0 only when the entry begins with the text.
  EXPECT_EQ(ui.log.back().rfind("error No calculator could be started", 0), 0u);
  EXPECT_EQ(ui.log.size(), static_cast<std::size_t>(CalculatorPrograms().size()) + 1);
}

TEST_F(LauncherCommands, MathSiteOpensAMathematicsPage) {
  Item("MathSite1").trigger();
  ASSERT_EQ(ui.log.size(), 1u);
  // Drops the entry's first four characters, leaving the address that was opened.
  const QUrl url(QString::fromStdString(ui.log[0].substr(4)));
  EXPECT_EQ(url.scheme(), "https");
  EXPECT_EQ(url.path(), "/mathematics/");
  EXPECT_TRUE(Item("MathSite1").isVisible());
}

// With no browser to show the page, MathSite says so and gives the address to copy.
TEST_F(LauncherCommands, MathSiteWithoutABrowserShowsTheAddressToCopy) {
  // Makes every request to open an address fail.
  ui.AnswerUrlsOpen(false);
  Item("MathSite1").trigger();
  const std::vector<std::string> messages = ui.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("No web browser could open the page"), std::string::npos)
      << messages[0];
  EXPECT_NE(messages[0].find(MathSiteAddress().toString().toStdString()), std::string::npos)
      << messages[0];
}

TEST_F(LauncherCommands, HelpShowsItsSectionsInOrderAndCloses) {
  Item("GrafyxHelp1").trigger();
  auto& help = Child<QDialog>("Help1Dlg");
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(help.isModal());
  EXPECT_EQ(help.windowTitle(), "GrafyxHelp");
  const QString text = ChildOf<QPlainTextEdit>(help, "FHelp1").toPlainText();
  // `at` keeps the position of the last heading found, so each heading must appear after the one
  // before. A missing heading leaves `at` unchanged, so the later headings are still checked.
  qsizetype at = 0;
  for (const char* heading :
       {"1. ENTERING YOUR FUNCTIONS", "2. OPTIONS FROM THE MAIN MENU", "OPENING GRAPHS",
        "SAVING GRAPHS", "SCREENSHOTS", "POLAR COORDINATES", "PARAMETRIC EQUATIONS",
        "PLOTTING A SET OF DATA POINTS", "INTEGRATING A FUNCTION"}) {
    const qsizetype found = text.indexOf(QString::fromUtf8(heading), at);
    EXPECT_GE(found, at) << heading;
    if (found >= at) at = found;
  }
  for (const char* function :
       {"Abs", "ASin", "ACos", "ATan", "Sqrt", "Trunc", "Fac", "Har", "nroot(exp,root)", "Un "}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(function))) << function;
  }
  ChildOf<QPushButton>(help, "CloseBtn").click();
  EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace grafyx
