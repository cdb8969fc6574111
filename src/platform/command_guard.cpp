#include "platform/command_guard.h"

#include "platform/arithmetic_error.h"
#include "platform/interaction.h"

namespace grafyx {

void RunGuarded(Interaction& ui, const std::function<void()>& command) {
  try {
    command();
  } catch (const ArithmeticError& error) {
    ui.ShowError(QString::fromUtf8(error.what()));
  }
}

}  // namespace grafyx
