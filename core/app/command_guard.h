// The guard every window-opening command of the main window runs in: an
// error becomes one message with the command's prefix, and the program goes
// on (gui/app/TRG_Main).
#pragma once

#include "core/base/services.h"

#include <QString>

#include <functional>

namespace trg::core {

// Runs `command`. An exception it throws is reported as `prefix` ("Create
// Gruppen:"), a blank, its text and the unit name in brackets; false then.
bool RunGuarded(Reporter& reporter, const QString& prefix, const std::function<void()>& command,
                const QString& unit = QStringLiteral("TRG_Main"));

}  // namespace trg::core
