#include "app/color_commands.h"

#include <optional>

#include "app/program.h"
#include "platform/events.h"
#include "platform/interaction.h"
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

void RepaintColorsWindow(Program& program) {
  program.colors->repaint();
  ProcessEvents();
}

// Whatever the dialog's outcome: a fresh snapshot, and the axes drawn again over
// whatever covers them.
void AfterColorDialog(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  screen.CaptureGraph();
  screen.DrawImageTicks();
  screen.DrawAxes();
  RepaintColorsWindow(program);
}

// Offers `field` in the colour dialog and takes the colour chosen; colorChanged says
// whether the field now differs.
void PickColor(Program& program, Color& field) {
  const Color old = field;
  const std::optional<Color> chosen =
      program.ui.ChooseColor(program.colors.get(), field, CustomDialogColors());
  AfterColorDialog(program);
  if (chosen) field = *chosen;
  program.state.colorChanged = field != old;
}

// The caption strip and the x caption, in the current font colour.
void RedrawAxisCaptions(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  screen.RedrawYCaption();
  screen.ShowXAxisCaption(program.state.xAxisLabel);
}

}  // namespace

void ConnectColorCommands(Program& program) {
  Program* p = &program;
  DrawingColorsWindow& colors = *program.colors;
  program.graphWindow->OnCommand(GraphCommand::Colors,
                                 [p] { p->RunStoppingDraw([p] { OpenColors(*p); }); });
  // Each button acts on the graph: a drawing under way stops first.
  auto connect = [p](void (*handler)(Program&)) {
    return [p, handler] {
      p->Guard([p, handler] { p->RunStoppingDraw([p, handler] { handler(*p); }); });
    };
  };
  colors.OnChoice([p](int choice) {
    p->Guard([p, choice] { p->RunStoppingDraw([p, choice] { ChooseCurveColor(*p, choice); }); });
  });
  colors.OnColorButton(ColorButton::Others, connect(ChooseOtherCurveColor));
  colors.OnColorButton(ColorButton::Axes, connect(ChooseAxesColor));
  colors.OnColorButton(ColorButton::TickMarks, connect(ChooseTickColor));
  colors.OnColorButton(ColorButton::Font, connect(ChooseFontColor));
  colors.OnColorButton(ColorButton::Background, connect(ChooseBackgroundColor));
  colors.OnClose(connect(CloseColors));
}

void OpenColors(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  screen.CaptureGraph();
  DrawingColorsWindow& colors = *program.colors;
  // A window already open stays where the user put it.
  if (!colors.isVisible()) colors.move(ColorsWindowPlace(screen));
  ShowAboveOwner(colors, screen);
  screen.BlinkItem(GraphCommand::Colors);
}

void ChooseCurveColor(Program& program, int choice) {
  AppState& s = program.state;
  SetStandardColors(s);
  const Color old = s.graphColor;
  // The erase choice draws in the background the graph has, which a chosen background
  // makes other than white.
  s.graphColor = choice == kEraseChoice ? s.axesEraseColor : s.choiceColor.at(choice);
  s.colorChanged = s.graphColor != old;
  program.graphWindow->CaptureGraph();
}

void ChooseOtherCurveColor(Program& program) {
  PickColor(program, program.state.graphColor);
  RepaintColorsWindow(program);
  program.graphWindow->CaptureGraph();
}

void ChooseAxesColor(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  PickColor(program, program.state.axesColor);
  screen.DrawImageTicks();
  screen.DrawAxes();
  RepaintColorsWindow(program);
  screen.CaptureGraph();
}

void ChooseTickColor(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  PickColor(program, program.state.tickColor);
  screen.DrawFrame();
  screen.DrawImageTicks();
  screen.DrawAxes();
  RepaintColorsWindow(program);
  screen.CaptureGraph();
}

// The labels, the title and both axis captions are written again even when the
// dialog was cancelled.
void ChooseFontColor(Program& program) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  PickColor(program, s.fontColor);
  screen.WindowCanvas().font.color = s.fontColor;
  screen.DrawImageTicks();
  screen.DrawAxes();
  screen.DrawTickLabels();
  screen.ShowTitle(s.graphTitle);
  RepaintColorsWindow(program);
  RedrawAxisCaptions(program);
  screen.CaptureGraph();
}

// A new background empties the graph image, axes included; the student draws again on
// the new colour.
void ChooseBackgroundColor(Program& program) {
  AppState& s = program.state;
  GraphWindow& screen = *program.graphWindow;
  PickColor(program, s.prevBackColor);
  if (!s.colorChanged) return;

  s.axesEraseColor = s.prevBackColor;
  screen.PlaceGraphImage();  // in the new colour
  ImageCanvas& image = screen.GraphImage();
  image.brush = Brush{s.axesEraseColor, BrushStyle::Clear};
  image.Rectangle(0, 0, image.Width(), image.Height());

  screen.WindowCanvas().pen.color = s.graphColor;
  screen.WindowCanvas().font.color = s.fontColor;
  RedrawAxisCaptions(program);
  screen.unsetCursor();
  screen.CaptureGraph();
  RepaintColorsWindow(program);
}

void CloseColors(Program& program) {
  GraphWindow& screen = *program.graphWindow;
  program.colors->close();
  ProcessEvents();
  screen.DrawImageTicks();
  screen.DrawAxes();
  screen.CaptureGraph();
}

}  // namespace grafyx
