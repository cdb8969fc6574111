#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "platform/color.h"

class QGroupBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace grafyx {

// The buttons of the drawing colours window that open the colour dialog.
enum class ColorButton { Others, Axes, TickMarks, Font, Background };

// The drawing colours window: six curve colours as radio buttons, "Others" for any
// curve colour, and the axes, tick marks, text and background colours, each from the
// colour dialog. The program decides what each button does.
class DrawingColorsWindow final : public QWidget {
  Q_OBJECT

 public:
  DrawingColorsWindow();

  static constexpr int kChoices = 6;

  // `choice` 0..5: Blue, Green, Purple, Red, Lime, White (Erase). A click on the
  // checked button counts as a choice too.
  void OnChoice(const std::function<void(int choice)>& handler);
  void OnColorButton(ColorButton button, std::function<void()> handler);
  void OnClose(std::function<void()> handler);

  // The radio button checked; the window keeps it between openings.
  int CheckedChoice() const;

 private:
  QGroupBox* choiceGroup_ = nullptr;
  std::array<QRadioButton*, kChoices> choices_{};
  QFrame* buttonPanel_ = nullptr;
  QPushButton* axesButton_ = nullptr;
  QPushButton* tickButton_ = nullptr;
  QPushButton* fontButton_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* othersButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

// The colour dialog's custom colours, in the order it lists them.
std::vector<Color> CustomDialogColors();

}  // namespace grafyx
