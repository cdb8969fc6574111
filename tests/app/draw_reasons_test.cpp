#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "support/gui_fixture.h"

namespace grafyx {
namespace {

class DrawReasons : public GuiTest {
 protected:
  void DrawFunction(const QString& text) {
    ui.AnswerDialog([text](QDialog& d) {
      SetEditText(d, "Edit1", text);
      return ModalResult::Ok;
    });
    Item("Function1").trigger();
    Child<QSlider>("TrackBar1").setValue(3);  // Fast
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  QString StatusArea() { return Label("StatusBar1").text(); }
};

TEST_F(DrawReasons, TheStatusAreaSaysWhyAGraphIsEmptyOrFlatWithoutAMessageBox) {
  struct Row {
    char mode;
    const char* function;
    const char* said;
  };
  const Row rows[] = {
      {'1', "1/0", "1/0 has no value between -5 and 5"},
      {'1', "e^x", "e is the parameter e, now 0; for Euler's number use exp(x)"},
      {'1', "ln(a)",
       "ln(a) has no value between -5 and 5\n"
       "a is the parameter a, now 0; set it under Edit | Parameters"},
      {'2', "sqrt(-1-t)", "sqrt(-1-t) has no value for t between 0 and 6.3"},
  };
  for (const Row& row : rows) {
    ClickChoice(row.mode);
    DrawFunction(QString::fromUtf8(row.function));
    EXPECT_EQ(StatusArea(), QString::fromUtf8(row.said)) << row.function;
    EXPECT_GE(Label("StatusBar1").height(),
              Label("StatusBar1").heightForWidth(Label("StatusBar1").width()))
        << "every line of it shows";
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DrawReasons, AGraphAsExpectedTakesTheLastReasonAway) {
  ClickChoice('1');
  DrawFunction(QStringLiteral("1/0"));
  ASSERT_FALSE(StatusArea().isEmpty());
  DrawFunction(QStringLiteral("x^2"));
  EXPECT_EQ(StatusArea(), QString());
}

}  // namespace
}  // namespace grafyx
