#pragma once

namespace grafyx {

class Program;

// Connects the drawing colours window and the graph window's Colors command.
void ConnectColorCommands(Program& program);

// Refreshes the snapshot and shows the colours window.
void OpenColors(Program& program);
// Curve colour `choice` (0 = blue .. 5 = white) for the next curves, lines and rays.
// White is the erase choice: it takes the graph's background colour, white or chosen.
void ChooseCurveColor(Program& program, int choice);
// The five buttons that take a colour from the colour dialog.
void ChooseOtherCurveColor(Program& program);
void ChooseAxesColor(Program& program);
void ChooseTickColor(Program& program);
void ChooseFontColor(Program& program);
void ChooseBackgroundColor(Program& program);
void CloseColors(Program& program);

}  // namespace grafyx
