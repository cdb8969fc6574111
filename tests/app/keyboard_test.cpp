#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <set>

#include "support/gui_fixture.h"
#include "windows/axes_dialog.h"
#include "windows/data_window.h"
#include "windows/entry_dialog.h"
#include "windows/function_values_window.h"
#include "windows/help_window.h"
#include "windows/main_menu_window.h"
#include "windows/newton_list_window.h"
#include "windows/parameter_sliders_window.h"
#include "windows/parameters_dialog.h"
#include "windows/previous_functions_dialog.h"
#include "windows/series_window.h"
#include "windows/two_field_dialog.h"

namespace grafyx {
namespace {

// What a screen reader says for the control.
QString SpokenName(QWidget& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

bool IsControl(const QWidget& w) {
  return qobject_cast<const QAbstractButton*>(&w) != nullptr ||
         qobject_cast<const QLineEdit*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractSlider*>(&w) != nullptr ||
         qobject_cast<const QComboBox*>(&w) != nullptr ||
         (qobject_cast<const QAbstractScrollArea*>(&w) != nullptr &&
          qobject_cast<const QScrollArea*>(&w) == nullptr);
}

// A spin box's edit, a text box's scroll bars, a menu bar's extension: parts Qt names.
bool IsPartOfAnother(const QWidget& w) {
  if (w.objectName().startsWith(QStringLiteral("qt_"))) return true;
  const bool scrollBar = qobject_cast<const QScrollBar*>(&w) != nullptr;
  for (const QWidget* p = w.parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
    if (IsControl(*p) || qobject_cast<const QMenuBar*>(p) != nullptr ||
        (scrollBar && qobject_cast<const QAbstractScrollArea*>(p) != nullptr))
      return true;
  }
  return false;
}

// The key of a menu item: Alt and the letter after its "&", else its shortcut.
QKeySequence KeyOf(const QAction& item) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(item.text());
  return mnemonic.isEmpty() ? item.shortcut() : mnemonic;
}

// Every item of the menu has a key, no two the same; the same for each submenu.
void ExpectOneKeyEach(const QList<QAction*>& items, const QString& where) {
  std::set<QString> keys;
  for (const QAction* item : items) {
    if (item->isSeparator()) continue;
    const QString key = KeyOf(*item).toString();
    EXPECT_FALSE(key.isEmpty()) << where.toStdString() << ": " << item->text().toStdString();
    EXPECT_TRUE(key.isEmpty() || keys.insert(key).second)
        << where.toStdString() << ": " << key.toStdString() << " twice, "
        << item->text().toStdString();
    if (item->menu() != nullptr) ExpectOneKeyEach(item->menu()->actions(), item->text());
  }
}

class Keyboard : public GuiTest {
 protected:
  // Every window and dialog the program makes, shown or not.
  static std::vector<QWidget*> Windows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = w->windowType();
      if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) windows.push_back(w);
    }
    return windows;
  }

  // The window has the keyboard. (Qt counts a tool window active while its owner is.)
  static bool HasTheKeyboard(const QWidget& window) {
    return QTest::qWaitFor(
        [&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
  }

  static void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
  }
};

TEST_F(Keyboard, EveryMenuGivesEachItemItsOwnKey) {
  std::set<QString> windowsWithMenus;
  for (QWidget* window : Windows()) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
      windowsWithMenus.insert(window->objectName());
      ExpectOneKeyEach(bar->actions(), window->objectName() + " menu bar");
    }
  }
  EXPECT_EQ(windowsWithMenus,
            (std::set<QString>{"Screen1", "FuncList", "NewtList", "SeriesForm", "DataForm"}));
}

TEST_F(Keyboard, F10OpensTheFirstMenuOfTheWindowAndTheArrowsAndEnterGoOn) {
  ClickChoice('1');
  struct Row {
    QWidget* window;
    const char* first;
  };
  const Row rows[] = {
      {&screen(), "File1"},
      {program().functionValues(), "Print1"},  // a command of its own: only highlighted
      {program().newtonList(), "File1"},
      {program().seriesWindow(), "kthterm1"},
      {program().dataWindow(), "File1"},
  };
  for (const Row& row : rows) {
    Activate(*row.window);
    QMenuBar* bar = row.window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction& first = ChildOf<QAction>(*row.window, row.first);
    QTest::keyClick(row.window, Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), &first) << row.window->objectName().toStdString();
    if (first.menu() != nullptr) {
      EXPECT_TRUE(first.menu()->isVisible()) << row.window->objectName().toStdString();
      first.menu()->hide();
    }
    row.window->hide();
  }
  // In the graph window, from the File menu two titles on is Function: Enter runs it.
  Activate(screen());
  QTest::keyClick(&screen(), Qt::Key_F10);
  QString opened;
  ui.AnswerDialog([&opened](QDialog& d) {
    opened = d.objectName();
    return ModalResult::Cancel;
  });
  QMenu& file = *Item("File1").menu();
  QTest::keyClick(&file, Qt::Key_Right);
  QTest::keyClick(Item("Edit1").menu(), Qt::Key_Right);
  EXPECT_EQ(screen().menuBar()->activeAction(), &Item("Function1"));
  QTest::keyClick(screen().menuBar(), Qt::Key_Return);
  EXPECT_EQ(opened, QStringLiteral("Change1Dlg"));
  EXPECT_FALSE(state().graphDrawn) << "Enter ran Function, not Draw";
  EXPECT_NE(QApplication::focusWidget(), screen().menuBar()) << "the focus went back";
}

TEST_F(Keyboard, AltAndALetterRunsAShownMenuBarCommandButNotAHiddenOne) {
  ClickChoice('1');
  Activate(screen());
  // Ray is hidden in rectangular mode: its Alt+R does nothing (no dialog comes).
  QTest::keyClick(&screen(), Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(ui.unexpected.empty());
  QString opened;
  ui.AnswerDialog([&opened](QDialog& d) {
    opened = d.objectName();
    return ModalResult::Cancel;
  });
  QTest::keyClick(&screen(), Qt::Key_N, Qt::AltModifier);  // Fu&nction
  EXPECT_EQ(opened, QStringLiteral("Change1Dlg"));
}

// Each key the help names reaches its command, in the window the help names it for: the
// graph window, a listing and the series window kept above it (whose own Alt+letters
// Qt would hand to the graph window), and the data window.
TEST_F(Keyboard, EveryKeyTheHelpListsReachesItsCommand) {
  ClickChoice('1');
  ui.AnswerDialog([](QDialog& d) {
    SetEditText(d, "Edit1", QStringLiteral("x"));
    return ModalResult::Ok;
  });
  Item("Function1").trigger();
  Child<QSlider>("TrackBar1").setValue(3);  // Fast
  Activate(screen());
  QTest::keyClick(&screen(), Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(state().graphDrawn) << "Alt+D draws";

  FunctionValuesWindow& values = *program().functionValues();
  SeriesWindow& series = *program().seriesWindow();
  QString opened;
  const auto noteDialog = [&opened](QDialog& d) {
    opened = d.objectName();
    return ModalResult::Cancel;
  };
  struct Row {
    const char* key;
    QWidget* window;
    const char* opening;  // the graph window's item that opens the window
    Qt::Key letter;
    std::function<void()> answer;  // sets out the answer to what the command asks
    std::function<bool()> reached;
  };
  const Row rows[] = {
      {"Alt+P Print in the function values", &values, "ListFunctionvalues1", Qt::Key_P,
       [&] { ui.AnswerPrint(false); }, [&] { return !ui.log.empty() && ui.log.back() == "print"; }},
      {"Alt+A SaveAs in the function values", &values, "ListFunctionvalues1", Qt::Key_A,
       [&] { ui.AnswerFile(QString()); },
       [&] { return !ui.log.empty() && ui.log.back().rfind("save ", 0) == 0; }},
      {"Alt+E Edit in the function values", &values, "ListFunctionvalues1", Qt::Key_E, [] {},
       [&] { return ChildOf<QAction>(values, "Edit1").menu()->isVisible(); }},
      {"Alt+X Exit in the function values", &values, "ListFunctionvalues1", Qt::Key_X, [] {},
       [&] { return !values.isVisible(); }},
      {"Alt+K K th term in the series", &series, "Series1", Qt::Key_K,
       [&] { ui.AnswerDialog(noteDialog); }, [&] { return opened == "Change1Dlg"; }},
      {"Alt+P Parameters in the series", &series, "Series1", Qt::Key_P,
       [&] { ui.AnswerDialog(noteDialog); }, [&] { return opened == "ParamDlg"; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    opened.clear();
    Item(row.opening).trigger();
    ASSERT_TRUE(HasTheKeyboard(*row.window));
    row.answer();
    QWidget* focus = row.window->focusWidget() != nullptr ? row.window->focusWidget() : row.window;
    QTest::keyClick(focus, row.letter, Qt::AltModifier);
    EXPECT_TRUE(row.reached());
    for (QMenu* menu : row.window->findChildren<QMenu*>()) menu->hide();
  }

  // The data window's "Plot Your Data" has Alt+P: back to the graph window (after the
  // question whether to save the table, answered No).
  Item("Exit1").trigger();
  ClickChoice('4');
  Item("DataTable1").trigger();
  DataWindow& data = *program().dataWindow();
  Activate(data);
  ui.AnswerDialog([](QDialog&) { return ModalResult::No; });
  QTest::keyClick(data.focusWidget() != nullptr ? data.focusWidget() : &data, Qt::Key_P,
                  Qt::AltModifier);
  // A button's key clicks it as a mouse would, a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&data] { return !data.isVisible(); })) << "Alt+P Plot Your Data";
}

// Enter in the series window, kept above the graph window, presses its default button as
// in a dialog: Compute The Sum, from the range of k, and not the graph window's Draw.
TEST_F(Keyboard, EnterInTheSeriesWindowComputesTheSum) {
  ClickChoice('1');
  Activate(screen());
  Item("Series1").trigger();
  SeriesWindow& series = *program().seriesWindow();
  ASSERT_TRUE(HasTheKeyboard(series));
  ui.AnswerDialog([](QDialog& d) {
    SetEditText(d, "Edit1", QStringLiteral("1/k^2"));
    return ModalResult::Ok;
  });
  ChildOf<QAction>(series, "kthterm1").trigger();
  ASSERT_TRUE(HasTheKeyboard(series));
  QLineEdit& end = ChildOf<QLineEdit>(series, "Edit2");
  end.setFocus();
  QTest::keyClick(&end, Qt::Key_Return);
  EXPECT_TRUE(state().seriesListed) << "Enter in End k at computes the sum";
  EXPECT_GT(series.Lines().size(), 1);
  EXPECT_FALSE(state().graphDrawn);
}

// F10 puts the keyboard on the menu bar; Escape gives it back to the control it came
// from, in the series window (from its End k at) and in the function values (from the
// listing).
TEST_F(Keyboard, F10ThenEscapeGivesTheFocusBackToTheControlItCameFrom) {
  ClickChoice('1');
  Activate(screen());
  struct Row {
    const char* opening;
    QMainWindow* window;
    const char* control;
  };
  const Row rows[] = {
      {"Series1", program().seriesWindow(), "Edit2"},
      {"ListFunctionvalues1", program().functionValues(), "Values"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control);
    Item(row.opening).trigger();
    ASSERT_TRUE(HasTheKeyboard(*row.window));
    QWidget& control = ChildOf<QWidget>(*row.window, row.control);
    control.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &control);
    QTest::keyClick(&control, Qt::Key_F10);
    QMenuBar& bar = *row.window->menuBar();
    ASSERT_EQ(QApplication::focusWidget(), &bar);
    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &control);
    row.window->hide();
  }
}

TEST_F(Keyboard, TheHelpListsTheKeyOfEveryGraphWindowCommandAndF10) {
  const QString help = HelpText().simplified();
  for (const QAction* item : screen().menuBar()->actions()) {
    const QKeySequence key = QKeySequence::mnemonic(item->text());
    if (key.isEmpty()) continue;  // the hidden Draw item
    QString caption = item->text();
    caption.remove(QLatin1Char('&'));
    const QString entry = key.toString() + QLatin1Char(' ') + caption;
    EXPECT_TRUE(help.contains(entry)) << entry.toStdString();
  }
  EXPECT_TRUE(help.contains(QStringLiteral("F10"))) << "F10";
}

TEST_F(Keyboard, ScreenReadersSayTheCaptionsOfTheControls) {
  program().entryDialog()->SetHeading(QStringLiteral("Edit your function of x"));
  program().entryDialog()->SetPrompt(QStringLiteral("Y="));
  program().twoFieldDialog()->SetPrompts(QStringLiteral("Start x at"), QStringLiteral("End x at"));
  program().previousFunctions()->ShowRow(1, "x=cos(t)", 0, "y=sin(t)", 0);
  struct Row {
    QWidget* window;
    const char* control;
    const char* spoken;
  };
  const Row rows[] = {
      {&screen(), "Draw2Btn", "Draw"},
      {&screen(), "DrawBtn", "Cancel Draw"},
      {&screen(), "TrackBar1", "Draw Speed"},
      {program().mainMenu(), "Btn1", "1 Draw functions in Rectangular Coordinates"},
      {program().entryDialog(), "Edit1", "Edit your function of x, Y="},
      {program().twoFieldDialog(), "Edit2", "End x at"},
      {program().axesDialog(), "Edit3", "Min y ="},
      {program().parametersDialog(), "Edit5", "e="},
      {program().seriesWindow(), "Edit1", "Start k at"},
      {program().sliders(), "Edit3", "Start [b]"},
      {program().sliders(), "SpinEdit2", "[b]"},
      {program().previousFunctions(), "RadioButton2", "2. x=cos(t); y=sin(t)"},
  };
  for (const Row& row : rows) {
    row.window->show();
    EXPECT_EQ(SpokenName(ChildOf<QWidget>(*row.window, row.control)).simplified(),
              QString::fromUtf8(row.spoken))
        << row.window->objectName().toStdString() << " " << row.control << ": "
        << SpokenName(ChildOf<QWidget>(*row.window, row.control)).toStdString();
    row.window->hide();
  }
}

TEST_F(Keyboard, EveryControlOfEveryWindowHasANameToSay) {
  for (QWidget* window : Windows()) {
    window->show();
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (control->window() != window || !IsControl(*control) || IsPartOfAnother(*control))
        continue;
      const QString spoken = SpokenName(*control).simplified();
      EXPECT_FALSE(spoken.isEmpty())
          << window->objectName().toStdString() << " " << control->metaObject()->className() << " "
          << control->objectName().toStdString();
    }
    window->hide();
  }
}

TEST_F(Keyboard, TheCalcHintShowsInTheStatusAreaWhileTheItemIsUnderThePointer) {
  ClickChoice('1');
  QLabel& area = Label("StatusBar1");
  area.setText(QStringLiteral(" x=1.0000 , y=2.0000"));
  QMenuBar& bar = *screen().menuBar();
  const auto pointTo = [&bar](const QPoint& place) {
    QMouseEvent move(QEvent::MouseMove, place, bar.mapToGlobal(place), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
  };
  pointTo(bar.actionGeometry(&Item("Calc1")).center());
  EXPECT_EQ(area.text(), QStringLiteral("Launch Calculator.app"));
  pointTo(bar.actionGeometry(&Item("Zeros1")).center());
  EXPECT_EQ(area.text(), QStringLiteral(" x=1.0000 , y=2.0000"));
  pointTo(bar.actionGeometry(&Item("Calc1")).center());
  pointTo(QPoint(bar.width() - 2, bar.height() / 2));  // off every item
  EXPECT_EQ(area.text(), QStringLiteral(" x=1.0000 , y=2.0000"));
}

}  // namespace
}  // namespace grafyx
