// The settings dialogs and the Newton-Raphson listing, as their commands place and show
// them, lie whole on the screen: on the offscreen platform's 1920 x 1080 screen, and
// again with QT_SCALE_FACTOR=2, where that screen is 960 x 540.

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <string>

#include "support/gui_fixture.h"

namespace grafyx {
namespace {

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

class DialogsFit : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    program().SetScreenSize([] { return QGuiApplication::primaryScreen()->size(); });
  }

  // Shows the dialog the command asks for as the program would, and checks its frame.
  void ExpectWhole(QDialog& d, const char* command) {
    d.show();
    const bool exposed = QTest::qWaitForWindowExposed(&d);
    EXPECT_TRUE(exposed) << command;
    if (!exposed) return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(d.frameGeometry()))
        << command << ": " << d.objectName().toStdString() << " at " << Describe(d.frameGeometry())
        << " on " << Describe(area);
    d.hide();
  }
};

TEST_F(DialogsFit, EachDialogAndTheNewtonListingIsWholeOnTheScreen) {
  ClickChoice('1');
  state().funcText = "x^2-2";
  for (const char* command :
       {"Function1", "Domain1", "ChangeAxes1", "Parameters1", "PreviousFunctions1", "Stepsize1"}) {
    ui.AnswerDialog([this, command](QDialog& d) {
      ExpectWhole(d, command);
      return ModalResult::Cancel;
    });
    Item(command).trigger();
  }
  ui.AnswerDialog([this](QDialog& d) {
    ExpectWhole(d, "Zeros1");
    SetEditText(d, "Edit1", QStringLiteral("1"));
    return ModalResult::Ok;
  });
  ui.AnswerDialog([this](QDialog& d) {
    ExpectWhole(d, "Zeros1");
    return ModalResult::Close;
  });
  Item("Zeros1").trigger();
}

}  // namespace
}  // namespace grafyx
