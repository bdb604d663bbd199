/*
 * Runs a command inside a catch-all, so that any exception becomes one error report and a false
 * result instead of escaping.
 */
#include "core/app/command_guard.h"

#include <exception>

namespace trg::core {

bool RunGuarded(Reporter& reporter, const QString& prefix, const std::function<void()>& command, const QString& unit) {
  QString error;
  try {
    command();
    return true;
  } catch (const std::exception& exception) {
    error = QString::fromLocal8Bit(exception.what());
  } catch (...) {
    error = QStringLiteral("unknown error");
  }
  // A traced message looks like "Create Gruppen: unknown error (TRG_Main)".
  reporter.error(prefix + u' ' + error + QStringLiteral(" (") + unit + u')');
  return false;
}

}  // namespace trg::core
