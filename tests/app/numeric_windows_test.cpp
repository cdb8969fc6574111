/*
 * Checks the numeric windows through the GUI fixture: area shading and results in integration
 * mode, the Subintervals entry, the Newton-Raphson Zeros dialog with its modal listing, and the
 * Sum of a Series window. Each test queues the dialog answers it expects on ui before triggering a
 * menu item. It then reads back AppState, label texts, listing lines and graph pixels.
 * NumericWindows sets the C locale in SetUp, so a test that switches to a decimal-comma locale
 * must switch it back itself. SeriesWindowTest builds on it by opening the series window in
 * rectangular mode before each test.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "graph/viewport.h"
#include "output/lesson_file.h"
#include "support/gui_fixture.h"
#include "windows/area_choices_window.h"
#include "windows/entry_dialog.h"
#include "windows/newton_list_window.h"
#include "windows/series_window.h"

namespace grafyx {
namespace {

// The colour each area test expects inside the shaded shapes.
constexpr Color kMagenta = 0xFF00FF;
// The colour expected where neither the shapes nor the curve are drawn.
constexpr Color kBackground = 0xFFFFFF;

QStringList BoxLines(const QWidget& window, const char* name) {
  const QString text = ChildOf<QPlainTextEdit>(window, name).toPlainText();
  // QString::split on an empty string yields one empty element, so an empty box is turned into an
  // empty list here instead.
  return text.isEmpty() ? QStringList() : text.split('\n');
}

class NumericWindows : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Label and listing texts below are compared with a decimal point. Tests that need a decimal
    // comma switch the locale and set it back.
    QLocale::setDefault(QLocale::c());
  }
  void Choose(PlotMode mode) {
    ClickChoice(mode);
    // Applied after every choice made through this helper, so each test that chooses a mode this
    // way draws with the draw session's pace at 0.
    program().drawSession().SetPace(0);
  }
  void Draw() {
    // The slider is set before each press of Draw2Btn, so every draw starts from the same slider
    // position.
    Child<QSlider>("TrackBar1").setValue(3);
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  Color PixelAt(double x, double y) {
    // World coordinates are mapped through the current state to the graph image, so the check
    // follows any change of axes.
    const Point p = WorldToImage(state(), x, y);
    return screen().GraphImage().Pixel(p.x, p.y);
  }
  QWidget& AreaForm() { return *program().areaChoices(); }
  QWidget& SeriesForm() { return *program().seriesWindow(); }
  QString Panel(const char* label) { return Label(label).text(); }

  // Answers the next one-line dialog with `text` (OK), or cancels it.
  void Answer(std::optional<QString> text) {
    // The scripted answer is queued, not run: it answers the next dialog that the triggered
    // command opens.
    ui.AnswerDialog([text](QDialog& d) {
      if (!text) return ModalResult::Cancel;
      SetEditText(d, "Edit1", *text);
      return ModalResult::Ok;
    });
  }
};

// The rule is chosen in the Area Choices window; each draw of x^2 on [0, 2] shades its
// shapes under the curve only and fills the results panel.
TEST_F(NumericWindows, IntegrationModeDrawsEachRuleChosenInAreaChoices) {
  // The function and domain are set after the choice, because choosing a mode renews funcText and
  // resets the domain.
  Choose(PlotMode::kIntegration);
  state().funcText = "x^2";
  state().domainStart = 0;
  state().domainEnd = 2;
  Item("AreaType1").trigger();
  ASSERT_TRUE(AreaForm().isVisible());
  EXPECT_EQ(AreaForm().windowTitle(), QStringLiteral("Area Choices"));
  // The Area Choices window opens with RadioButton4 checked, the rule that a fresh integration
  // mode starts with.
  EXPECT_TRUE(ChildOf<QRadioButton>(AreaForm(), "RadioButton4").isChecked());

  // Worked values for x^2 on [0, 2] with h = 0.2. Left ends give 0.04*(0+1+...+81) = 0.04*285 =
  // 11.4, and times 0.2 that is 2.28. Right ends give 0.04*385*0.2 = 3.08. Trapezoids average the
  // two to 2.68, and Simpson gives the exact 8/3 = 2.66667.
  const struct {
    AreaRule rule;
    std::int32_t n;
    const char *integral, *area, *used, *count;
  } cases[] = {
      {AreaRule::kLeftEnds, 10, "   2.28000", "   2.28000", "Rectangles Used", "   10"},
      {AreaRule::kRightEnds, 10, "   3.08000", "   3.08000", "Rectangles Used", "   10"},
      {AreaRule::kMidpoints, 10, "   2.66000", "   2.66000", "Rectangles Used", "   10"},
      {AreaRule::kSimpson, 5, "   2.66667", "   2.66667", "Subinterval Used", "    6"},
      {AreaRule::kTrapezoids, 10, "   2.68000", "   2.68000", "Trapezoids Used", "   10"},
  };
  // Each rule is chosen by clicking its radio button, whose name ends in the rule's character. The
  // screen is cleared before each draw, so shading from the previous rule cannot reach the pixel
  // checks.
  for (const auto& c : cases) {
    const std::string button = std::string("RadioButton") + RuleChar(c.rule);
    QTest::mouseClick(&ChildOf<QRadioButton>(AreaForm(), button.c_str()), Qt::LeftButton);
    EXPECT_EQ(state().areaMethod, c.rule);
    state().subintervals = c.n;
    Item("ClearScreen1").trigger();
    Draw();
    EXPECT_EQ(Panel("Label19"), QStringLiteral("Integral Results")) << RuleChar(c.rule);
    EXPECT_EQ(Panel("Label3"), QString::fromUtf8(c.integral)) << RuleChar(c.rule);
    EXPECT_EQ(Panel("Label5"), QString::fromUtf8(c.area)) << RuleChar(c.rule);
    EXPECT_EQ(Panel("Label6"), QString::fromUtf8(c.used)) << RuleChar(c.rule);
    EXPECT_EQ(Panel("Label7"), QString::fromUtf8(c.count)) << RuleChar(c.rule);
    // After the Simpson draw, subintervals holds 6, the even count actually used, rather than the
    // 5 that was set.
    EXPECT_EQ(QString::number(state().subintervals).rightJustified(5), Panel("Label7"))
        << RuleChar(c.rule) << ": the n used stays for later draws";
    // Every rule's shape on the strip [1.0, 1.2] is at least 1 high, since f(1) = 1, so y = 0.5
    // lies inside it.
    EXPECT_EQ(PixelAt(1.05, 0.5), kMagenta) << RuleChar(c.rule) << ": inside the strip";
    // On [0.4, 0.6] the lowest shape, the left-ends rectangle, is 0.16 high, which is above y =
    // 0.05.
    EXPECT_EQ(PixelAt(0.45, 0.05), kMagenta) << RuleChar(c.rule);
    // Even the right-ends rectangle on [1.0, 1.2] reaches only 1.44, so y = 1.7 stays background.
    EXPECT_EQ(PixelAt(1.05, 1.7), kBackground) << RuleChar(c.rule) << ": above the shapes";
    EXPECT_EQ(PixelAt(-1, 0.5), kBackground) << RuleChar(c.rule) << ": left of the domain";
    EXPECT_EQ(PixelAt(3, 0.5), kBackground) << RuleChar(c.rule) << ": right of the domain";
    EXPECT_EQ(PixelAt(1.1, -0.5), kBackground) << RuleChar(c.rule) << ": below the axis";
    // 1.5^2 = 2.25, so this pixel lies on the curve, which is drawn in graphColor over the
    // shading.
    EXPECT_EQ(PixelAt(1.5, 2.25), state().graphColor)
        << RuleChar(c.rule) << ": the curve over the shapes";
    EXPECT_EQ(state().drawDelay, 40);
  }

  QTest::mouseClick(&ChildOf<QPushButton>(AreaForm(), "Close1"), Qt::LeftButton);
  EXPECT_FALSE(AreaForm().isVisible());
}

// A sum of sixteen digits before its five decimals shows whole in the results panel.
TEST_F(NumericWindows, ALargeIntegralShowsWholeInThePanel) {
  Choose(PlotMode::kIntegration);
  // The integral of a constant over [0, 1] is the constant itself, sixteen digits before the
  // point.
  state().funcText = "3602879701896397";
  state().domainStart = 0;
  state().domainEnd = 1;
  Draw();
  for (const char* name : {"Label3", "Label5"}) {
    SCOPED_TRACE(name);
    const QLabel& value = Label(name);
    // Only the leading fourteen digits are checked.
    EXPECT_TRUE(value.text().startsWith(QStringLiteral("36028797018963")))
        << value.text().toStdString();
    // From the point to the end, the text is six characters: the point and five decimals.
    EXPECT_EQ(value.text().size() - value.text().indexOf(QLatin1Char('.')), 6)
        << "the five decimals are there";
    // The whole text must fit the label's contents width in the label's own font.
    EXPECT_LE(QFontMetrics(value.font()).horizontalAdvance(value.text()),
              value.contentsRect().width());
  }
}

TEST_F(NumericWindows, TheRuleWindowBelongsToIntegrationModeOnly) {
  Choose(PlotMode::kIntegration);
  EXPECT_TRUE(Item("Subintervals1").isVisible());
  EXPECT_TRUE(Item("AreaType1").isVisible());
  Item("AreaType1").trigger();
  // A rule other than the starting one is clicked, so the check after returning to integration
  // mode shows whether the choice was reset.
  QTest::mouseClick(&ChildOf<QRadioButton>(AreaForm(), "RadioButton5"), Qt::LeftButton);
  Choose(PlotMode::kRectangular);
  EXPECT_FALSE(AreaForm().isVisible());
  EXPECT_FALSE(Item("AreaType1").isVisible());

  Choose(PlotMode::kIntegration);
  // RenewForNewMode resets areaMethod, so the return to integration mode finds kTrapezoids rather
  // than the rule clicked before.
  EXPECT_EQ(state().areaMethod, AreaRule::kTrapezoids);
  Item("AreaType1").trigger();
  EXPECT_TRUE(ChildOf<QRadioButton>(AreaForm(), "RadioButton4").isChecked())
      << "the window shows the rule the reset chose";
  Item("Exit1").trigger();
  EXPECT_FALSE(AreaForm().isVisible());
}

TEST_F(NumericWindows, SubintervalsEntryTakesPlainNumbersOnly) {
  Choose(PlotMode::kIntegration);
  // This first answer only checks the dialog's caption, its prompt and the current count of 10,
  // then cancels.
  ui.AnswerDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Number of Subintervals"));
    EXPECT_EQ(ChildOf<QLabel>(d, "Label1").text(),
              QStringLiteral("Enter the number of Subintervals"));
    EXPECT_EQ(EditText(d, "Edit1"), QStringLiteral("10"));
    return ModalResult::Cancel;
  });
  Item("Subintervals1").trigger();
  EXPECT_EQ(state().subintervals, 10);

  // Typed numbers are truncated and capped: 12.5 gives 12 and 5000 gives 2000. Zero, 0.4, letters,
  // expressions, an empty entry and a trailing space all leave the count as it was. Cancel keeps
  // the count but still caps it, taking 3000 to 2000.
  const struct {
    std::optional<const char*> typed;  // nullopt: Cancel
    std::int32_t before, after;
  } cases[] = {
      {"20", 10, 20},
      {"12.5", 10, 12},
      {"5000", 10, 2000},
      {"0", 10, 10},
      {"0.4", 10, 10},
      {"abc", 10, 10},
      {"p", 10, 10},
      {"2*5", 10, 10},
      {"", 10, 10},
      {"7 ", 10, 10},
      {std::nullopt, 3000, 2000},
  };
  for (const auto& c : cases) {
    state().subintervals = c.before;
    // A nullopt row queues a Cancel; every other row types its text and presses OK.
    Answer(c.typed ? std::optional<QString>(QString::fromUtf8(*c.typed)) : std::nullopt);
    Item("Subintervals1").trigger();
    EXPECT_EQ(state().subintervals, c.after) << (c.typed ? *c.typed : "Cancel");
  }
  // No row raised a message, whether its entry was accepted or refused.
  EXPECT_TRUE(ui.Messages().empty()) << "a refused entry is refused silently";
}

TEST_F(NumericWindows, ZerosListsTheIterationsModally) {
  // Each case's shown text is the start typed in the case before it: empty at first, then 1, then
  // pi written in full after p was typed. The last case types nothing, which starts from 0.
  const struct {
    const char* f;
    const char* shown;  // the start field at first: the start typed last time
    const char* start;
    int rows;
    const char* first;
    const char* conclusion;
  } cases[] = {
      {"x^2-2", "", "1", 6, "       1      1.00000000     -1.00000000",
       "    A zero is at X =       1.41421356"},
      {"sin(x)", "1", "p", 2, "       1      3.14159265      0.00000000",
       "    A zero is at X =       3.14159265"},
      {"x-1", "3.141592653589793", "", 3, "       1      0.00000000     -1.00000000",
       "    A zero is at X =       1.00000000"},
  };
  // Rectangular mode is chosen once, so the Newton start carries from case to case.
  Choose(PlotMode::kRectangular);
  for (const auto& c : cases) {
    state().funcText = c.f;
    ui.AnswerDialog([&c](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Newton-Raphson Method"));
      EXPECT_EQ(ChildOf<QLabel>(d, "Label1").text(),
                QStringLiteral("Enter your first approximation"));
      EXPECT_EQ(EditText(d, "Edit1"), QString::fromUtf8(c.shown)) << c.f;
      // The entry dialog is widened to 393 for this prompt; after the command it must be back at
      // 321.
      EXPECT_EQ(d.width(), 393);
      SetEditText(d, "Edit1", QString::fromUtf8(c.start));
      return ModalResult::Ok;
    });
    QStringList lines;
    QString heading;
    // The second queued answer handles the modal listing: it captures the heading and the lines,
    // then presses CloseBtn.
    ui.AnswerDialog([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), QStringLiteral("NewtList"));
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Newton-Raphson Iterations"));
      heading = ChildOf<QLabel>(d, "Label1").text();
      lines = BoxLines(d, "Values");
      QTest::mouseClick(&ChildOf<QPushButton>(d, "CloseBtn"), Qt::LeftButton);
      return ModalResult::Close;
    });
    Item("Zeros1").trigger();
    EXPECT_EQ(heading, QStringLiteral("        n             X(n)              F(X(n))"));
    // The listing holds the iteration rows, two empty lines and then the conclusion, so rows + 3
    // lines in all; for x^2-2 from 1, six rows end at 1.41421356.
    ASSERT_EQ(lines.size(), c.rows + 3) << c.f;
    EXPECT_EQ(lines.front(), QString::fromUtf8(c.first)) << c.f;
    EXPECT_TRUE(lines[c.rows].isEmpty() && lines[c.rows + 1].isEmpty()) << c.f;
    EXPECT_EQ(lines.back(), QString::fromUtf8(c.conclusion)) << c.f;
    EXPECT_TRUE(BoxLines(*program().newtonList(), "Values").isEmpty())
        << "Close empties the listing";
    EXPECT_EQ(program().entryDialog()->width(), 321) << "the entry dialog has its width back";
  }
  // The last case typed an empty start, which read as 0, the X of its first row.
  EXPECT_EQ(state().newtonStart, 0) << "the start typed stays, not the last iterate";
}

// exp(1000) lies beyond the double range: the listing says the value is undefined
// rather than 0, and the conclusion says the function is undefined there.
TEST_F(NumericWindows, TheIterationsListAnUndefinedValueAsSuch) {
  Choose(PlotMode::kRectangular);
  state().funcText = "exp(x)";
  Answer(QStringLiteral("1000"));
  QStringList lines;
  ui.AnswerDialog([&lines](QDialog& d) {
    lines = BoxLines(d, "Values");
    return ModalResult::Close;
  });
  Item("Zeros1").trigger();
  EXPECT_EQ(lines,
            QStringList({QStringLiteral("       1   1000.00000000       undefined"),
                         QStringLiteral("       2   1000.00000000       undefined"), QString(),
                         QString(), QStringLiteral("  A zero couldn't be found after"),
                         QStringLiteral("  1 iteration."),
                         QStringLiteral("  The function is undefined at X =   1000.00000000")}));
}

// The Newton start typed with a decimal comma: read as 1.5 where the system writes a
// comma; elsewhere, like "1..5" everywhere, named in a message and asked again, never
// started silently from another value.
TEST_F(NumericWindows, ANewtonStartThatDoesNotReadIsAskedAgain) {
  Choose(PlotMode::kRectangular);
  state().funcText = "x^2-2";
  const struct {
    bool commaLocale;
    const char* typed;
    const char* firstRow;  // nullptr: refused
  } cases[] = {
      {true, "1,5", "       1      1,50000000      0,25000000"},
      {false, "1,5", nullptr},
      {true, "1..5", nullptr},
      {false, "1..5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.commaLocale ? " with a decimal comma" : ""));
    // The default QLocale decides whether a comma reads as the decimal separator.
    QLocale::setDefault(c.commaLocale ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    ui.log.clear();
    // The start is set to 2 so that a Cancel after a refusal can be seen to keep it.
    state().newtonStart = 2;
    Answer(QString::fromUtf8(c.typed));
    QString again;
    bool againSelected = false;
    QStringList lines;
    // A refused entry must reopen the dialog. This answer records the text the dialog shows and
    // whether all of it is selected, then cancels.
    if (c.firstRow == nullptr) {
      ui.AnswerDialog([&](QDialog& d) {
        again = EditText(d, "Edit1");
        const auto& edit = ChildOf<QLineEdit>(d, "Edit1");
        againSelected = edit.selectedText() == edit.text();
        return ModalResult::Cancel;
      });
    } else {
      ui.AnswerDialog([&](QDialog& d) {
        lines = BoxLines(d, "Values");
        return ModalResult::Close;
      });
    }
    Item("Zeros1").trigger();
    // No answers left pending means each scripted dialog was opened exactly as often as it was
    // scripted.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    if (c.firstRow == nullptr) {
      EXPECT_EQ(ui.Messages(),
                std::vector<std::string>{"First approximation: please enter a number"});
      EXPECT_EQ(again, QString::fromUtf8(c.typed)) << "the entry comes back as typed";
      EXPECT_TRUE(againSelected);
      EXPECT_EQ(state().newtonStart, 2) << "Cancel keeps the start";
    } else {
      EXPECT_TRUE(ui.Messages().empty());
      ASSERT_FALSE(lines.isEmpty());
      // With the comma locale, the listing also writes its decimals with a comma: x = 1.5 and f =
      // 2.25 - 2 = 0.25.
      EXPECT_EQ(lines.front(), QString::fromUtf8(c.firstRow));
      EXPECT_EQ(state().newtonStart, 1.5);
    }
  }
  // The C locale is restored for the tests that follow.
  QLocale::setDefault(QLocale::c());
}

// The start a lesson keeps is the one typed, and a lesson's start is the one the Zeros
// dialog offers.
TEST_F(NumericWindows, TheLessonKeepsTheStartTypedAndOffersItAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Choose(PlotMode::kRectangular);
  state().funcText = "x^2-2";
  Answer(QStringLiteral("1.25"));
  // The listing is closed at once, since only the typed start matters here.
  ui.AnswerDialog([](QDialog&) { return ModalResult::Close; });
  Item("Zeros1").trigger();

  const QString path = dir.filePath(QStringLiteral("start.grafyx"));
  ui.AnswerFile(path);
  Item("SaveLesson1").trigger();
  // The saved lesson is read straight from the file, not through the program.
  const LessonReading saved = ReadLessonFile(path);
  ASSERT_TRUE(saved.Ok()) << saved.error.toStdString();
  EXPECT_EQ(saved.lesson.newtonStart, 1.25) << "not the last iterate, 1.41421356";

  Lesson lesson = saved.lesson;
  lesson.newtonStart = 1.75;
  // The file is rewritten with a changed start and then opened through the menu, so the next Zeros
  // prompt must offer 1.75.
  ASSERT_EQ(WriteLessonFile(path, lesson), "");
  ui.AnswerFile(path);
  Item("OpenLesson1").trigger();
  QString shown;
  ui.AnswerDialog([&shown](QDialog& d) {
    shown = EditText(d, "Edit1");
    return ModalResult::Cancel;
  });
  Item("Zeros1").trigger();
  EXPECT_EQ(shown, QStringLiteral("1.75"));
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

// From 1.4 the iterates of 1/x double until fac overflows at 179.2: the overflow is
// reported, and the listing then shows the seven rows before it.
TEST_F(NumericWindows, AnOverflowInTheIterationsKeepsTheRowsBeforeIt) {
  Choose(PlotMode::kRectangular);
  // For 1/x, Newton's step x - f/f' equals x + x = 2x. So from 1.4 the iterates run 1.4, 2.8, ...,
  // 89.6, and the eighth, 179.2, overflows fac, while 0*fac(x) leaves the values of 1/x unchanged.
  state().funcText = "1/x+0*fac(x)";
  Answer(QStringLiteral("1.4"));
  QStringList lines;
  std::vector<std::string> logBeforeListing;
  ui.AnswerDialog([&](QDialog& d) {
    lines = BoxLines(d, "Values");
    // The log is copied inside the listing's answer, which shows the overflow message came before
    // the listing was displayed.
    logBeforeListing = ui.log;
    return ModalResult::Close;
  });
  Item("Zeros1").trigger();
  EXPECT_EQ(ui.PendingAnswers(), 0u) << "the listing was shown";
  // Seven lines: the seven rows before the overflow, with no blank lines or conclusion after them.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines.front(), QStringLiteral("       1      1.40000000      0.71428571"));
  EXPECT_TRUE(lines.back().startsWith(QStringLiteral("       7"))) << lines.back().toStdString();
  EXPECT_NE(
      std::find(logBeforeListing.begin(), logBeforeListing.end(), "error Floating point overflow"),
      logBeforeListing.end());
}

TEST_F(NumericWindows, CancellingTheStartListsNothing) {
  Choose(PlotMode::kRectangular);
  state().funcText = "x^2-2";
  Answer(std::nullopt);
  Item("Zeros1").trigger();  // a listing shown now would be an unexpected dialog
  // After a Cancel, the start is still at its default of 0 and the dialog width is back at 321.
  EXPECT_EQ(state().newtonStart, 0);
  EXPECT_EQ(program().entryDialog()->width(), 321);
}

class SeriesWindowTest : public NumericWindows {
 protected:
  void SetUp() override {
    NumericWindows::SetUp();
    // Every series test starts with the series window opened from rectangular mode.
    Choose(PlotMode::kRectangular);
    Item("Series1").trigger();
  }
  SeriesWindow& Series() { return *program().seriesWindow(); }
  QString SeriesLabel(const char* name) { return ChildOf<QLabel>(Series(), name).text(); }
  QLineEdit& Bound(const char* name) { return ChildOf<QLineEdit>(Series(), name); }
  void EnterTerm(const char* term) {
    ui.AnswerDialog([term](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Series Editor"));
      EXPECT_EQ(ChildOf<QLabel>(d, "Label2").text(), QStringLiteral("a(k) = "));
      SetEditText(d, "Edit1", QString::fromUtf8(term));
      return ModalResult::Ok;
    });
    // The Series Editor opens from the series window's kthterm1 action and is answered by the
    // queued script.
    ChildOf<QAction>(Series(), "kthterm1").trigger();
  }
  // Replaces the edit's text keystroke by keystroke, then leaves the edit.
  void Type(const char* edit, const char* text) {
    QLineEdit& e = Bound(edit);
    // Select-all followed by Backspace empties the edit, so the typed keys replace the old text
    // instead of being added to it.
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClicks(&e, QString::fromUtf8(text));
    // The focus-out event is sent directly, and the tests compare the edit's text after this
    // event.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&e, &out);
  }
  void Compute() { QTest::mouseClick(&ChildOf<QPushButton>(Series(), "Compute"), Qt::LeftButton); }
};

// A term with a decimal comma where the system writes one is kept with a point.
TEST_F(SeriesWindowTest, ATermWithADecimalCommaWhereTheSystemWritesOne) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EnterTerm("0,5*k");
  // Under the German locale the comma becomes a point in the stored term.
  EXPECT_EQ(state().termText, "0.5*k");
  QLocale::setDefault(QLocale::c());
  EnterTerm("0,5*k");
  EXPECT_EQ(state().termText, "0,5*k") << "left for the sum to report";
}

TEST_F(SeriesWindowTest, InverseSquaresFromOneToFive) {
  EXPECT_TRUE(Series().isVisible());
  EXPECT_EQ(Series().objectName(), QStringLiteral("SeriesForm"));
  EXPECT_EQ(Series().windowTitle(), QStringLiteral("Sum of a Series"));
  // The bounds open as 1 and 10, each right-aligned in six places; once typed into, a bound is
  // shown in five.
  EXPECT_EQ(Bound("Edit1").text(), QStringLiteral("     1"));
  EXPECT_EQ(Bound("Edit2").text(), QStringLiteral("    10"));
  EXPECT_EQ(SeriesLabel("Label4"), QStringLiteral(" k        a(k)               Sum"));

  EnterTerm("1/(k*k)");
  EXPECT_EQ(SeriesLabel("Label1"), QStringLiteral("a(k)= 1/(k*k)"));
  Type("Edit2", "5");
  EXPECT_EQ(state().seriesTo, 5);
  EXPECT_EQ(Bound("Edit2").text(), QStringLiteral("    5"));
  Compute();
  const QStringList rows = BoxLines(Series(), "SeriesVals");
  ASSERT_EQ(rows.size(), 5);
  // The rows for 1/k^2 add up as 1 + 0.25 + 0.1111 + 0.0625 + 0.04 = 1.463611, the sum on the last
  // row and in Label5.
  EXPECT_EQ(rows.front(), QStringLiteral("     1           1.0000             1.000000"));
  EXPECT_EQ(rows.back(), QStringLiteral("     5           0.0400             1.463611"));
  EXPECT_EQ(SeriesLabel("Label5"), QStringLiteral("Sum =       1.463611"));
  EXPECT_TRUE(state().seriesListed);
  // No override cursor may remain once the computation ends.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor is gone";

  ChildOf<QAction>(Series(), "Exit1").trigger();
  EXPECT_FALSE(Series().isVisible());
  EXPECT_TRUE(BoxLines(Series(), "SeriesVals").isEmpty()) << "Exit empties the listing";
}

// The series listing shares the listings' Save: it asks for a name the first time, writes
// the rows as shown and names the file in the caption.
TEST_F(SeriesWindowTest, SaveWritesTheRowsAndNamesTheFileInTheCaption) {
  EnterTerm("1/(k*k)");
  Type("Edit2", "5");
  Compute();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sums.txt"));
  ui.AnswerFile(path);
  ChildOf<QAction>(Series(), "Save1").trigger();
  EXPECT_EQ(Series().windowTitle(), QStringLiteral(" Sum of Series  sums.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Each line is followed by CRLF, the last one included.
  EXPECT_EQ(file.readAll(), (BoxLines(Series(), "SeriesVals").join("\r\n") + "\r\n").toUtf8());
}

TEST_F(SeriesWindowTest, RangeEditsHoldTheirBoundsAsTheUserTypes) {
  // Worked sequence: a start of 30 is pulled down to the end, 25, while -3 and abc leave it at 25.
  // An end of 70000 is capped at 60000, and an end of 2 is raised to the start, 25.
  const struct {
    const char* edit;
    const char* typed;
    std::int32_t from, to;
    const char* shown;  // after the edit loses the focus
  } steps[] = {
      {"Edit1", "5", 5, 10, "    5"},    {"Edit2", "25", 5, 25, "   25"},
      {"Edit1", "30", 25, 25, "   25"},  {"Edit1", "-3", 25, 25, "   25"},
      {"Edit1", "abc", 25, 25, "   25"}, {"Edit2", "70000", 25, 60000, "60000"},
      {"Edit2", "2", 25, 25, "   25"},
  };
  for (const auto& s : steps) {
    Type(s.edit, s.typed);
    EXPECT_EQ(state().seriesFrom, s.from) << s.edit << " " << s.typed;
    EXPECT_EQ(state().seriesTo, s.to) << s.edit << " " << s.typed;
    EXPECT_EQ(Bound(s.edit).text(), QString::fromUtf8(s.shown)) << s.edit << " " << s.typed;
  }
}

// A start or end left holding a text that gives no k says so; the field then shows the
// k in force. A decimal comma gives no k either: k counts whole terms.
TEST_F(SeriesWindowTest, ABoundThatGivesNoKSaysSo) {
  // Whole numbers out of range are adjusted silently, as in the test above. -3 and 2,5 raise the
  // same message as abc.
  const struct {
    const char* edit;
    const char* typed;
    const char* message;  // nullptr: none
  } steps[] = {
      {"Edit1", "abc", "Start k at: please enter a whole number"},
      {"Edit1", "-3", "Start k at: please enter a whole number"},
      {"Edit2", "2,5", "End k at: please enter a whole number"},
      {"Edit2", "25", nullptr},
      {"Edit1", "3", nullptr},
  };
  for (const auto& s : steps) {
    ui.log.clear();
    Type(s.edit, s.typed);
    EXPECT_EQ(ui.Messages(),
              s.message ? std::vector<std::string>{s.message} : std::vector<std::string>{})
        << s.edit << " " << s.typed;
  }
  EXPECT_EQ(state().seriesFrom, 3);
  EXPECT_EQ(state().seriesTo, 25);
  EXPECT_EQ(Bound("Edit2").text(), QStringLiteral("   25"));
}

// Enter in a window kept above the graph window belongs to that window: it does not
// press the Draw button of the graph behind it.
TEST_F(SeriesWindowTest, EnterInTheSeriesWindowDoesNotDrawTheGraphBehindIt) {
  // The series window is made active and Edit2 is focused, so the Return key goes to that window.
  QApplication::setActiveWindow(&Series());
  Bound("Edit2").setFocus();
  ASSERT_EQ(QApplication::activeWindow(), &Series());
  QTest::keyClick(&Bound("Edit2"), Qt::Key_Return);
  // graphDrawn staying false shows that the graph behind was not drawn.
  EXPECT_FALSE(state().graphDrawn);
}

TEST_F(SeriesWindowTest, AFailedTermOpensTheEditorTenTimes) {
  EnterTerm("1");
  Compute();
  // A constant term over the default range 1 .. 10 gives ten rows, which confirms the range before
  // the failing term is entered.
  ASSERT_EQ(BoxLines(Series(), "SeriesVals").size(), 10);

  EnterTerm("k+");
  // Ten editor answers are queued for the failing term: nine Cancels, then OK with 1/k.
  for (int run = 1; run <= 10; ++run) {
    ui.AnswerDialog([run](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Series Editor"));
      EXPECT_EQ(EditText(d, "Edit1"), QStringLiteral("k+"));
      if (run < 10) return ModalResult::Cancel;  // Cancel only skips that run
      SetEditText(d, "Edit1", QStringLiteral("1/k"));
      return ModalResult::Ok;
    });
  }
  Compute();
  // This run still ends as failed: the listing is empty, the sum is blank and seriesFailed is set,
  // although termText already holds 1/k.
  EXPECT_TRUE(BoxLines(Series(), "SeriesVals").isEmpty());
  EXPECT_EQ(SeriesLabel("Label5"), QStringLiteral("Sum = "));
  EXPECT_TRUE(state().seriesFailed);
  EXPECT_FALSE(state().seriesListed);
  EXPECT_EQ(state().termText, "1/k");
  EXPECT_EQ(SeriesLabel("Label1"), QStringLiteral("a(k)= 1/k"));
  EXPECT_EQ(program().entryDialog()->width(), 321);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  Compute();  // the corrected term now sums
  // Ten rows again, and the successful sum clears seriesFailed.
  EXPECT_EQ(BoxLines(Series(), "SeriesVals").size(), 10);
  EXPECT_FALSE(state().seriesFailed);
}

// 170! is the last factorial within range: the rows of 165 .. 170 stay listed, the sum
// stays unfinished and the command ends with the overflow message.
TEST_F(SeriesWindowTest, AnOverflowPartWayKeepsTheRowsBeforeIt) {
  EnterTerm("fac(k)");
  // The end is set before the start. Typed first, 165 would be pulled down to the old end of 10.
  Type("Edit2", "175");
  Type("Edit1", "165");
  Compute();
  const QStringList rows = BoxLines(Series(), "SeriesVals");
  // Six rows, k = 165 .. 170, before the overflow at k = 171 stops the sum.
  ASSERT_EQ(rows.size(), 6);
  EXPECT_TRUE(rows.front().startsWith(QStringLiteral("   165")));
  EXPECT_TRUE(rows.back().startsWith(QStringLiteral("   170")));
  EXPECT_EQ(SeriesLabel("Label5"), QStringLiteral("Sum = "));
  ASSERT_FALSE(ui.log.empty());
  EXPECT_EQ(ui.log.back(), "error Floating point overflow");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
}

TEST_F(SeriesWindowTest, CloseHidesAndEmptiesReopeningKeepsTheTermAndRange) {
  EnterTerm("k");
  Type("Edit2", "3");
  Compute();
  ASSERT_EQ(BoxLines(Series(), "SeriesVals").size(), 3);
  // CloseBtn hides the window and empties its listing. Reopening through Series1 must show the
  // same term and an end of 3, with seriesListed false.
  QTest::mouseClick(&ChildOf<QPushButton>(Series(), "CloseBtn"), Qt::LeftButton);
  EXPECT_FALSE(Series().isVisible());
  EXPECT_TRUE(BoxLines(Series(), "SeriesVals").isEmpty());

  Item("Series1").trigger();
  EXPECT_TRUE(Series().isVisible());
  EXPECT_FALSE(state().seriesListed);
  EXPECT_EQ(SeriesLabel("Label1"), QStringLiteral("a(k)= k"));
  EXPECT_EQ(Bound("Edit2").text(), QStringLiteral("     3"));
}

}  // namespace
}  // namespace grafyx
