#include "app/reset_defaults.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QSlider>

#include "app/program.h"
#include "graph/viewport.h"
#include "platform/events.h"
#include "platform/interaction.h"
#include "windows/graph_window.h"

namespace grafyx {

void ResetDefaults(Program& program) {
  AppState& s = program.state;
  TScreen1& screen = *program.Screen1;

  for (QAction* item : {screen.Zoom1, screen.Select1, screen.Graphsize1, screen.Graph1}) {
    item->setVisible(false);
  }
  s.fontSize = 12;
  s.regressYColumn = 2;
  s.regressXColumn = 1;
  s.plotYColumn = 2;
  s.plotXColumn = 1;
  s.frameErase = false;

  const QSize screenSize = program.screenSize();
  s.screenHeight = screenSize.height();
  s.screenWidth = screenSize.width();
  const WindowSize window = GraphWindowSize(s.screenWidth, s.screenHeight);
  screen.setGeometry(10, 10, window.width, window.height);

  s.xMin = -5;
  s.xMax = 5;
  s.yMin = -5;
  s.yMax = 5;
  s.tStart = 0;
  s.tEnd = 6.3;
  s.stepSize = 0.1;
  s.funcText = s.xFuncText = s.yFuncText = s.termText = "0";
  s.seriesFrom = 1;
  s.seriesTo = 10;
  s.graphDrawn = false;
  s.drawDelay = 40;

  s.graphColor = 0xFF0000;
  s.backColor = 0xFFFFFF;
  s.axesColor = 0xFF00FF;
  s.tickColor = 0xFF0000;
  s.fontColor = 0xFF0000;
  s.prevBackColor = 0xFFFFFF;
  s.axesEraseColor = 0xFFFFFF;
  s.newFunction = false;
  s.colorChanged = false;
  s.seriesListed = false;
  screen.WindowCanvas().font.size = s.fontSize;

  s.historyChoice = 1;
  s.rootN = 1.0;
  screen.Panel10->hide();
  s.subintervals = 10;
  s.areaMethod = '4';
  for (int i = 0; i < 5; ++i) {
    s.funcHistory[i] = s.xHistory[i] = s.yHistory[i] = FuncRec{"0", s.graphColor};
  }
  s.yAxisLabel.clear();
  s.xAxisLabel.clear();
  s.graphTitle.clear();
  screen.Panel2->clear();
  screen.Panel9->clear();
  s.sliderRedraw = false;
  screen.TrackBar1->setValue(1);
  s.drawing = false;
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
  // A window that is already open is laid out again for the new mode, as on first showing.
  if (program.Screen1->isVisible()) {
    program.Screen1->FormShow();
  } else {
    program.Screen1->show();
  }
  program.Screen1->raise();
  program.Screen1->activateWindow();
  ProcessEvents();
  if (s.plotMode == kDataPoints)
    program.ui.ShowMessage(QStringLiteral("Click on Data Table to enter your data"));
}

}  // namespace grafyx
