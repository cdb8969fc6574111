#pragma once

namespace grafyx {

class Program;

// Connects the parameter sliders: the graph window's Sliders command, the four value
// controls, their Start and End fields, Close, and the part Clear Screen plays.
void ConnectSliderCommands(Program& program);

// Shows the slider window on top, its fields showing the current limits.
void OpenSliders(Program& program);
// Parameter `slider` (0 = a .. 3 = d) takes its control's value and the current
// function is drawn again at full speed, over a fresh graph when "Erase" is ticked.
void StepSlider(Program& program, int slider);
// A Start field that reads as a number sets the lower limit (rounded).
void SetSliderStart(Program& program, int slider);
// An End field sets the upper limit; one not above Start becomes Start + 1.
void SetSliderEnd(Program& program, int slider);
// Hides the window; the draw speed goes back to position 1 with a 1 ms delay.
void CloseSliders(Program& program);
// Clear Screen hides the window, places it beside the graph and ticks "Erase".
void PutSlidersAside(Program& program);

}  // namespace grafyx
