#pragma once

#include "platform/color.h"

namespace grafyx {

struct Appearance;
class CommandConnection;
class DrawingColorsWindow;
class GraphWindow;
class Interaction;

// The drawing colours window and the graph window's Colors command.
class ColorCommands {
 public:
  ColorCommands(Appearance& looks, Interaction& ui, GraphWindow& screen,
                DrawingColorsWindow& colors)
      : looks_(looks), ui_(ui), screen_(screen), colors_(colors) {}

  void Connect(const CommandConnection& connection);

  // Refreshes the snapshot and shows the colours window.
  void OpenColors();
  // Curve colour `choice` (0 = blue .. 5 = white) for the next curves, lines and rays.
  // White is the erase choice: it takes the graph's background colour, white or chosen.
  void ChooseCurveColor(int choice);
  // The five buttons that take a colour from the colour dialog.
  void ChooseOtherCurveColor();
  void ChooseAxesColor();
  void ChooseTickColor();
  void ChooseFontColor();
  void ChooseBackgroundColor();
  void CloseColors();

 private:
  void RepaintColorsWindow();
  void AfterColorDialog();
  void PickColor(Color& field);
  void RedrawAxisCaptions();

  Appearance& looks_;
  Interaction& ui_;
  GraphWindow& screen_;
  DrawingColorsWindow& colors_;
};

}  // namespace grafyx
