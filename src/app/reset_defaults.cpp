#include "app/reset_defaults.h"

#include "app/program.h"
#include "app/screen_window.h"
#include "platform/events.h"
#include "platform/interaction.h"

namespace grafyx {

void ResetDefaults(Program& program) {
  AppState& s = program.state;
  const QSize screen = program.screenSize();
  s.screenHeight = screen.height();
  s.screenWidth = screen.width();
  s.xMin = -5; s.xMax = 5; s.yMin = -5; s.yMax = 5;
  s.tStart = 0; s.tEnd = 6.3; s.stepSize = 0.1;
}

void Chosen(Program& program) {
  AppState& s = program.state;
  if (s.plotMode == kRectangular || s.plotMode == kDataPoints || s.plotMode == kIntegration) {
    s.domainStart = -5;
    s.domainEnd = 5;
    s.newtonListed = false;
  }
  s.valuesListed = false;
  ResetDefaults(program);
  if (s.plotMode == kDataPoints) s.valuesListed = true;
  program.Screen1->show();
  ProcessEvents();
  if (s.plotMode == kDataPoints) program.ui.ShowMessage(QStringLiteral("Click on Data Table to enter your data"));
}

}  // namespace grafyx
