#include "app/command_connection.h"

#include "app/program.h"

namespace grafyx {

void ConnectGraphHandler(Program& program, GraphCommand command, void (*handler)(Program&)) {
  Program* p = &program;
  program.graphWindow->OnCommand(
      command, [p, handler] { p->RunStoppingDraw([p, handler] { handler(*p); }); });
}

}  // namespace grafyx
