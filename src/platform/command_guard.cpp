#include "platform/command_guard.h"

#include <exception>
#include <new>

#include "platform/arithmetic_error.h"
#include "platform/interaction.h"

namespace grafyx {

// An exception that reached the event loop would end the program and lose the
// student's work; any failure abandons only the command in progress.
void RunGuarded(Interaction& ui, const std::function<void()>& command) {
  try {
    command();
  } catch (const ArithmeticError& error) {
    ui.ShowError(QString::fromUtf8(error.what()));
  } catch (const std::bad_alloc&) {
    ui.ShowError(QStringLiteral("Out of memory: the command was abandoned."));
  } catch (const std::exception& error) {
    ui.ShowError(
        QStringLiteral("The command was abandoned: %1").arg(QString::fromUtf8(error.what())));
  } catch (...) {
    ui.ShowError(QStringLiteral("The command was abandoned after an unexpected error."));
  }
}

}  // namespace grafyx
