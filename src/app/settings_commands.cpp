#include <QLabel>

#include "app/program.h"
#include "app/settings_dialogs.h"
#include "platform/events.h"
#include "windows/graph_window.h"

namespace grafyx {

void TScreen1::Domain1Click() {
  EditDomain(program_);
}

void TScreen1::Stepsize1Click() {
  EditStepSize(program_);
}

void TScreen1::Parameters1Click() {
  EditParameters(program_);
}

// New bounds invalidate every curve drawn so far: the graph starts again empty.
void TScreen1::ChangeAxes1Click() {
  EditAxesBounds(program_);
  if (program_.state.axesChanged) {
    ClearScreen();
    DrawImageTicks();
    DrawTickLabels();
    DrawAxes();
  }
  ProcessEvents();
}

// The title is shown after Cancel too; it is then the old one.
void TScreen1::GraphTitle1Click() {
  EditGraphTitle(program_);
  CaptureGraph();
  ShowCaption(*Panel2, program_.state.graphTitle, program_.state);
}

void TScreen1::LabelAxes1Click() {
  EditAxisLabels(program_);
  CaptureGraph();
}

}  // namespace grafyx
