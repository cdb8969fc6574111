#pragma once

#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "support/gui_fixture.h"

namespace grafyx {

// A program in rectangular mode with a curve drawn, and a folder for its files.
class GraphOutputTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ClickChoice('1');
  }
  void EnterFunction(const QString& text) {
    ui.AnswerDialog([text](QDialog& d) {
      SetEditText(d, "Edit1", text);
      return ModalResult::Ok;
    });
    Item("Function1").trigger();
  }
  void Draw() {
    Child<QSlider>("TrackBar1").setValue(3);  // Fast
    QTest::mouseClick(&Child<QPushButton>("Draw2Btn"), Qt::LeftButton);
  }
  void DrawCurve(const QString& text = QStringLiteral("3*sin(x)")) {
    EnterFunction(text);
    Draw();
  }
  QImage GraphPicture() { return screen().GraphImage().Image().copy(); }
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

  QTemporaryDir dir;
};

// The largest difference of a colour channel between two pictures of the same size.
inline int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

}  // namespace grafyx
