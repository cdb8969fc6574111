/*
 * Exercises typing into the data grid and the table commands. Each typed entry is evaluated into a
 * twelve-character cell form, columns widen to fit their values, the used area grows to the last
 * edited cell, and Insert Row, Delete Row, Add Col and Delete Col act on the cursor's cell. The
 * save question of the confirm dialog is checked for its text, its layout with a long path, its
 * default buttons and its part in ending the program. Tests type with Type(column, row, text),
 * read cells back with Shown, and queue dialog and file answers before the command that asks.
 */
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

#include "data/table_clearing.h"
#include "data_window_fixture.h"
#include "platform/interaction.h"
#include "windows/confirm_dialog.h"
#include "windows/main_menu_window.h"

namespace grafyx {
namespace {

using DataEditing = DataWindowTest;

TEST_F(DataEditing, ATypedEntryBecomesItsCellFormAndEnterMovesDown) {
  // Entries are expressions: 2*3 gives 6, p gives pi, and x+ has no value and shows nan; values
  // take twelve characters with four decimals, so 1e6 fills all twelve.
  const std::pair<QString, std::string> entries[] = {
      {"2*3", "      6.0000"}, {"x+", "nan"},         {"-2.5", "     -2.5000"},
      {"1e6", "1000000.0000"}, {"p", "      3.1416"},  // pi
  };
  // Type and Shown count rows and columns from 1, while the model's index below counts from 0.
  int row = 1;
  for (const auto& [typed, shown] : entries) {
    Type(1, row, typed);
    EXPECT_EQ(Shown(1, row), shown) << typed.toStdString();
    EXPECT_EQ(grid().CurrentRow(), row + 1) << "after " << typed.toStdString();
    ++row;
  }
  EXPECT_TRUE(table().hasData);
  EXPECT_FALSE(table().saved);
  EXPECT_EQ(table().rowsUsed, 5);
  // The grid shows a value without the padding of its twelve characters.
  EXPECT_EQ(grid().model()->index(0, 0).data().toString().toStdString(), "6.0000");
}

// Any value in its twelve-character form shows whole in its column, in every column, and so
// does a value written in full beyond twelve characters.
TEST_F(DataEditing, ValuesFitTheirColumns) {
  // Each value is among the widest of its kind; -1234567.25 needs thirteen characters and is shown
  // whole.
  const QString widest[] = {"1234567.5", "-999999.5", "29241", "88888.8888", "-1234567.25"};
  for (int c = 1; c <= 5; ++c) Type(c, 1, widest[c - 1]);
  ASSERT_EQ(Shown(1, 1), "1234567.5000");
  ASSERT_EQ(Shown(3, 1), "  29241.0000");
  ASSERT_EQ(Shown(5, 1), "-1234567.2500");
  QAbstractItemView& view = grid();
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c + 1);
    EXPECT_LE(view.sizeHintForColumn(c), grid().columnWidth(c));
  }
}

// The save question shows a long path in the middle of its folders cut, keeping the file's
// name and the question mark in view, on the label's lines.
TEST_F(DataEditing, TheSaveQuestionShowsALongPathWithItsNameAndQuestionMark) {
  ConfirmDialog& dialog = *program().confirmDialog();
  const QLabel& label = ChildOf<QLabel>(dialog, "Label1");
  // A folder name of 120 characters makes the path far wider than the label.
  const std::string folder = "/home/student/" + std::string(120, 'f') + "/calculus/week3";
  table().dataFileName = folder + "/measurements.txt";
  // The question from either asker must start, contain and end as checked below.
  for (const SaveAsker asker : {SaveAsker::Close, SaveAsker::Leave}) {
    const QString question = QString::fromStdString(SaveQuestion(table(), asker));
    SCOPED_TRACE(question.toStdString());
    dialog.SetQuestion(question);
    dialog.show();
    EXPECT_EQ(dialog.Question(), question);
    const QString shown = label.text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Save the File  /home/")));
    EXPECT_TRUE(shown.contains(QStringLiteral("/measurements.txt")));
    EXPECT_TRUE(shown.endsWith(QLatin1Char('?')));
    const QFontMetrics metrics = label.fontMetrics();
    // No single word may be wider than the label, so the cut must shorten long folder names.
    for (const QString& word : shown.split(QLatin1Char(' '))) {
      EXPECT_LE(metrics.horizontalAdvance(word), label.contentsRect().width())
          << word.toStdString();
    }
    // heightForWidth gives the height the wrapped text needs at the label's width, which must fit
    // the label's height.
    EXPECT_LE(label.heightForWidth(label.width()), label.height()) << "every line shows";
    dialog.hide();
  }
}

struct EditedCell {
  int col, row;
  QString typed;
  std::string shown;
  std::string title;
};

TEST_F(DataEditing, EditingACellRaisesTheUsedAreaToIt) {
  EXPECT_EQ(LabelOf(1), "  1");
  EXPECT_EQ(TitleOf(2), "     Col 2");
  const EditedCell cells[] = {
      {4, 10, "7", "      7.0000", "   Col 4"},
      {5, 12, "2/8", "      0.2500", "   Col 5"},  // the last data column
  };
  for (const EditedCell& c : cells) {
    Type(c.col, c.row, c.typed);
    EXPECT_EQ(table().colsUsed, c.col);
    EXPECT_EQ(table().rowsUsed, c.row);
    EXPECT_EQ(LabelOf(c.row), "  " + std::to_string(c.row));
    // Only the last used row gets a label, so a row three above it, between the old and new used
    // areas, has none.
    EXPECT_EQ(LabelOf(c.row - 3), "") << "rows between keep no label";
    EXPECT_EQ(TitleOf(c.col), c.title);
    EXPECT_EQ(Shown(c.col, c.row), c.shown);
  }
}

TEST_F(DataEditing, EscapePutsTheOldTextBack) {
  Type(2, 3, "5");
  grid().SetCurrentCell(2, 3);
  QTest::keyClick(&grid(), '9');
  QWidget* editor = grid().indexWidget(grid().currentIndex());
  ASSERT_NE(editor, nullptr);
  // Each keystroke in the editor is written into the cell, so Escape must put back the earlier
  // text and its shown form.
  EXPECT_EQ(table().grid.Cell(2, 3), "9") << "each change of the editor goes into the cell";
  QTest::keyClick(editor, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Shown(2, 3), "      5.0000");
}

TEST_F(DataEditing, AMenuCommandCommitsTheEditInProgress) {
  grid().SetCurrentCell(1, 1);
  QTest::keyClick(&grid(), '4');
  ASSERT_NE(grid().indexWidget(grid().currentIndex()), nullptr);
  // The edit in progress is committed before Insert Row runs on row 1, which moves the value 4
  // down to row 2.
  Command("InserRow1");  // on row 1: the committed value moves down
  EXPECT_EQ(Shown(1, 1), "");
  EXPECT_EQ(Shown(1, 2), "      4.0000");
}

TEST_F(DataEditing, TableCommandsWorkOnTheCursorsRowAndColumn) {
  TypeColumns({{"1", "2", "3"}, {"4", "5", "6"}});
  grid().SetCurrentCell(1, 2);
  Command("InserRow1");
  // ShownRows(2, 4) reads the first two columns of rows 1 to 4; the insert left row 2 empty and
  // pushed later rows down.
  EXPECT_EQ(ShownRows(2, 4), (CellRows{{"      1.0000", "      4.0000"},
                                       {"", ""},
                                       {"      2.0000", "      5.0000"},
                                       {"      3.0000", "      6.0000"}}));
  EXPECT_EQ(LabelOf(4), "  4");
  Command("DeleteRow1");
  EXPECT_EQ(ShownRows(2, 4), (CellRows{{"      1.0000", "      4.0000"},
                                       {"      2.0000", "      5.0000"},
                                       {"      3.0000", "      6.0000"},
                                       {"", ""}}));
  EXPECT_EQ(LabelOf(5), "  ") << "the last used row lost its label";
  EXPECT_EQ(table().rowsUsed, 4);
  Command("AddCol1");
  EXPECT_EQ(table().colsUsed, 3);
  EXPECT_EQ(TitleOf(3), "     Col 3");
}

TEST_F(DataEditing, AddColStopsAtFiveColumnsWithABeep) {
  const auto beeps = [this] { return std::count(ui.log.begin(), ui.log.end(), "beep"); };
  // The table starts with two columns, so three adds reach five without a beep and the fourth only
  // beeps.
  for (int i = 0; i < 3; ++i) Command("AddCol1");
  EXPECT_EQ(table().colsUsed, 5);
  EXPECT_EQ(beeps(), 0);
  Command("AddCol1");
  EXPECT_EQ(table().colsUsed, 5);
  EXPECT_EQ(beeps(), 1);
}

struct ColumnAnswer {
  ModalResult answer;
  CellRows left;
};

TEST_F(DataEditing, DeleteColAsksAndOnlyYesDeletes) {
  // No and Cancel keep the column; only Yes moves column 2's value into column 1 and leaves column
  // 2 empty.
  const ColumnAnswer cases[] = {
      {ModalResult::No, {{"      1.0000", "      4.0000"}}},
      {ModalResult::Cancel, {{"      1.0000", "      4.0000"}}},
      {ModalResult::Yes, {{"      4.0000", ""}}},
  };
  TypeColumns({{"1"}, {"4"}});
  for (const ColumnAnswer& c : cases) {
    // The cursor's column picks the column to delete and is named in the question.
    grid().SetCurrentCell(1, 1);
    std::string question;
    ui.AnswerDialog([&](QDialog& dialog) {
      question = static_cast<ConfirmDialog&>(dialog).Question().toStdString();
      EXPECT_EQ(dialog.objectName(), "File1Dlg");
      return c.answer;
    });
    Command("DeleteCol1");
    EXPECT_EQ(question, "Delete All of Column 1?");
    EXPECT_EQ(ShownRows(2, 1), c.left) << static_cast<int>(c.answer);
  }
  EXPECT_EQ(table().colsUsed, 1);
  EXPECT_FALSE(program().confirmDialog()->isVisible());
}

// Leaving the window and coming back keeps a table that holds data as it is.
TEST_F(DataEditing, ComingBackToTheGridKeepsTheTable) {
  TypeColumns({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  ui.AnswerDialog([](QDialog&) { return ModalResult::No; });
  // CloseToPlot hides the data window once the save question is answered No.
  QTest::mouseClick(&ChildOf<QPushButton>(data(), "CloseToPlot"), Qt::LeftButton);
  EXPECT_FALSE(data().isVisible());
  Item("DataTable1").trigger();
  EXPECT_TRUE(data().isVisible());
  EXPECT_EQ(table().colsUsed, 3);
  EXPECT_EQ(table().rowsUsed, 4) << "as on entering";
  EXPECT_EQ(Shown(3, 2), "      6.0000");
}

// Tab commits the entry as Enter does, and moves along the row.
TEST_F(DataEditing, TabCommitsTheEntryAndMovesToTheNextColumn) {
  Type(1, 1, "1");
  QTest::keyClick(&grid(), '2');
  // The first key opens an editor on the cell; the rest is typed into that editor.
  QWidget* editor = grid().indexWidget(grid().currentIndex());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, ".1");
  QTest::keyClick(editor, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(Shown(1, 2), "      2.1000");
  EXPECT_EQ(grid().CurrentColumn(), 2);
  EXPECT_EQ(grid().CurrentRow(), 2);
  EXPECT_TRUE(grid().hasFocus()) << "the cursor stays in the grid";
}

// Ending the program with typed data not on disk asks first, whether the main menu's
// Quit or its close box ends it, and whether the data window is open or hidden.
TEST_F(DataEditing, QuitAsksToSaveAnUnsavedTableFirst) {
  struct QuitCase {
    bool closeBox;
    bool hideDataWindow;
    ModalResult answer;
    bool ends;
    bool written;
  };
  // Cancel keeps the program running, Yes writes the table and ends it, No ends it without
  // writing; the cases also vary how it is ended and whether the data window is hidden.
  const QuitCase cases[] = {
      {false, false, ModalResult::Cancel, false, false},
      {true, true, ModalResult::Cancel, false, false},
      {false, true, ModalResult::Yes, true, true},
      {true, false, ModalResult::Yes, true, true},
      {false, false, ModalResult::No, true, false},
  };
  QTemporaryDir dir;
  program().mainMenu()->show();
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "close box " << c.closeBox << ", answer " << static_cast<int>(c.answer));
    Item("DataTable1").trigger();
    Type(1, 1, "42");
    Type(2, 1, "7");
    if (c.hideDataWindow) data().close();
    // A table saved before keeps its file: Yes then writes there without a file dialog.
    const bool named = !table().dataFileName.empty();
    const QString path = named ? QString::fromStdString(table().dataFileName)
                               : dir.filePath(QStringLiteral("quit%1.txt").arg(&c - cases));
    // Removes any earlier file so that exists below reflects only this case.
    QFile::remove(path);
    const std::string asked = "Save the File  " + table().dataFileName + " ?";
    std::string question;
    ui.AnswerDialog([&](QDialog& dialog) {
      question = static_cast<ConfirmDialog&>(dialog).Question().toStdString();
      return c.answer;
    });
    // Only a table without a file name asks for one.
    if (c.answer == ModalResult::Yes && !named) ui.AnswerFile(path);
    if (c.closeBox) {
      program().mainMenu()->close();
    } else {
      ClickChoice('6');
    }
    EXPECT_EQ(question, asked);
    EXPECT_EQ(!program().mainMenu()->isVisible(), c.ends);
    EXPECT_EQ(QFile::exists(path), c.written);
    // Values are written in their twelve-character forms, 42 and then 7 on the first line.
    if (QFile saved(path); c.written && saved.open(QIODevice::ReadOnly)) {
      EXPECT_TRUE(saved.readAll().startsWith("     42.0000      7.0000"));
    }
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    if (!c.ends) {
      EXPECT_NE(state().plotMode, PlotMode::kQuit) << "the program goes on in its mode";
    }
    // Shows the menu again for the next case, since an ending case hides it.
    program().mainMenu()->show();
  }
  // Once the data is on disk, or thrown away, nothing more is asked.
  ClickChoice('6');
  EXPECT_FALSE(program().mainMenu()->isVisible());
  EXPECT_TRUE(ui.unexpected.empty());
}

// Whatever button answered it last time, Enter answers Yes and Escape Cancel.
TEST_F(DataEditing, TheSaveQuestionAlwaysOpensWithYesAsItsDefault) {
  ConfirmDialog& dialog = *program().confirmDialog();
  for (const char* lastClicked : {"NoBtn", "CancelBtn", "YesBtn"}) {
    SCOPED_TRACE(lastClicked);
    dialog.show();
    QTest::mouseClick(&ChildOf<QPushButton>(dialog, lastClicked), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), static_cast<int>(ModalResult::Yes));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

// A decimal comma typed into a cell reads as the point where the system writes one;
// elsewhere the entry has no value and the cell shows "nan", never another number.
TEST_F(DataEditing, ADecimalCommaReadsAsThePointWhereTheSystemWritesOne) {
  struct Locale {
    QLocale locale;
    std::vector<std::string> cells;
  };
  // German writes a decimal comma, so 1,5 reads as 1.5 and -2,25*2 as -4.5; in the C locale those
  // entries have no value, and 2.5 reads the same in both.
  const Locale locales[] = {
      {QLocale(QLocale::German, QLocale::Germany),
       {"      1.5000", "     -4.5000", "      2.5000"}},
      {QLocale::c(), {"nan", "nan", "      2.5000"}},
  };
  for (const Locale& l : locales) {
    SCOPED_TRACE(l.locale.name().toStdString());
    QLocale::setDefault(l.locale);
    Type(1, 1, "1,5");
    Type(1, 2, "-2,25*2");
    Type(1, 3, "2.5");
    // The C locale is put back right after typing, since the locale in force when an entry is
    // typed decides how it reads, and the next case and later tests expect C.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ((std::vector<std::string>{Shown(1, 1), Shown(1, 2), Shown(1, 3)}), l.cells);
  }
}

}  // namespace
}  // namespace grafyx
