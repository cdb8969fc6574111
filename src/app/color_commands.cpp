#include "app/color_commands.h"

#include <optional>

#include "app/command_connection.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "state/appearance.h"
#include "windows/companion_window.h"
#include "windows/drawing_colors_window.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

// Below the slider window, which stands at the same place beside the graph, and right of
// the draw-speed panel, so that neither is covered.
constexpr QPoint kOffsetFromSliders(170, 260);

// "White (Erase)", the last of the six curve colours.
constexpr int kEraseChoice = DrawingColorsWindow::kChoices - 1;

// Where the window goes when it opens; showing it keeps its frame on the screen.
QPoint ColorsWindowPlace(const GraphWindow& screen) {
  return screen.CompanionWindowPlace() + kOffsetFromSliders;
}

}  // namespace

void ColorCommands::RepaintColorsWindow() {
  colors_.repaint();
  ProcessEvents();
}

// Whatever the dialog's outcome: a fresh snapshot, and the axes drawn again over
// whatever covers them.
void ColorCommands::AfterColorDialog() {
  screen_.CaptureGraph();
  screen_.DrawImageTicks();
  screen_.DrawAxes();
  RepaintColorsWindow();
}

// Offers `field` in the colour dialog and takes the colour chosen; colorChanged says
// whether the field now differs.
void ColorCommands::PickColor(Color& field) {
  const Color old = field;
  const std::optional<Color> chosen = ui_.ChooseColor(&colors_, field, CustomDialogColors());
  AfterColorDialog();
  if (chosen) field = *chosen;
  looks_.colorChanged = field != old;
}

// The caption strip and the x caption, in the current font colour.
void ColorCommands::RedrawAxisCaptions() {
  screen_.RedrawYCaption();
  screen_.ShowXAxisCaption(looks_.xAxisLabel);
}

void ColorCommands::Connect(const CommandConnection& connection) {
  connection.Graph(screen_, GraphCommand::Colors, [this] { OpenColors(); });
  // Each button acts on the graph: a drawing under way stops first.
  colors_.OnChoice([this, &connection](int choice) {
    connection.GuardedStoppingDraw([this, choice] { ChooseCurveColor(choice); })();
  });
  auto button = [this, &connection](ColorButton which, void (ColorCommands::*handler)()) {
    colors_.OnColorButton(which,
                          connection.GuardedStoppingDraw([this, handler] { (this->*handler)(); }));
  };
  button(ColorButton::Others, &ColorCommands::ChooseOtherCurveColor);
  button(ColorButton::Axes, &ColorCommands::ChooseAxesColor);
  button(ColorButton::TickMarks, &ColorCommands::ChooseTickColor);
  button(ColorButton::Font, &ColorCommands::ChooseFontColor);
  button(ColorButton::Background, &ColorCommands::ChooseBackgroundColor);
  colors_.OnClose(connection.GuardedStoppingDraw([this] { CloseColors(); }));
}

void ColorCommands::OpenColors() {
  GraphWindow& screen = screen_;
  screen.CaptureGraph();
  DrawingColorsWindow& colors = colors_;
  // A window already open stays where the user put it.
  if (!colors.isVisible()) colors.move(ColorsWindowPlace(screen));
  ShowAboveOwner(colors, screen);
  screen.BlinkItem(GraphCommand::Colors);
}

void ColorCommands::ChooseCurveColor(int choice) {
  Appearance& s = looks_;
  SetStandardColors(s);
  const Color old = s.graphColor;
  // The erase choice draws in the background the graph has, which a chosen background
  // makes other than white.
  s.graphColor = choice == kEraseChoice ? s.axesEraseColor : s.choiceColor.at(choice);
  s.colorChanged = s.graphColor != old;
  screen_.CaptureGraph();
}

void ColorCommands::ChooseOtherCurveColor() {
  PickColor(looks_.graphColor);
  RepaintColorsWindow();
  screen_.CaptureGraph();
}

void ColorCommands::ChooseAxesColor() {
  GraphWindow& screen = screen_;
  PickColor(looks_.axesColor);
  screen.DrawImageTicks();
  screen.DrawAxes();
  RepaintColorsWindow();
  screen.CaptureGraph();
}

void ColorCommands::ChooseTickColor() {
  GraphWindow& screen = screen_;
  PickColor(looks_.tickColor);
  screen.DrawFrame();
  screen.DrawImageTicks();
  screen.DrawAxes();
  RepaintColorsWindow();
  screen.CaptureGraph();
}

// The labels, the title and both axis captions are written again even when the
// dialog was cancelled.
void ColorCommands::ChooseFontColor() {
  Appearance& s = looks_;
  GraphWindow& screen = screen_;
  PickColor(s.fontColor);
  screen.WindowCanvas().font.color = s.fontColor;
  screen.DrawImageTicks();
  screen.DrawAxes();
  screen.DrawTickLabels();
  screen.ShowTitle(s.graphTitle);
  RepaintColorsWindow();
  RedrawAxisCaptions();
  screen.CaptureGraph();
}

// A new background empties the graph image, axes included; the student draws again on
// the new colour.
void ColorCommands::ChooseBackgroundColor() {
  Appearance& s = looks_;
  GraphWindow& screen = screen_;
  PickColor(s.prevBackColor);
  if (!s.colorChanged) return;

  s.axesEraseColor = s.prevBackColor;
  screen.PlaceGraphImage();  // in the new colour
  ImageCanvas& image = screen.GraphImage();
  image.brush = Brush{s.axesEraseColor, BrushStyle::Clear};
  image.Rectangle(0, 0, image.Width(), image.Height());

  screen.WindowCanvas().pen.color = s.graphColor;
  screen.WindowCanvas().font.color = s.fontColor;
  RedrawAxisCaptions();
  screen.unsetCursor();
  screen.CaptureGraph();
  RepaintColorsWindow();
}

void ColorCommands::CloseColors() {
  GraphWindow& screen = screen_;
  colors_.close();
  ProcessEvents();
  screen.DrawImageTicks();
  screen.DrawAxes();
  screen.CaptureGraph();
}

}  // namespace grafyx
