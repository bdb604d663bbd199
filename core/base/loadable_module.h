// The modules the programs load when a feature is first used (the live
// server's HTTP, the CLI's PDF printing), so that no program start pays for
// the libraries beneath them. A module stands in its folder beside the
// running program's folder ("/usr/bin/trg-cli": "/usr/lib/trg/").
#pragma once

#include <QString>

namespace trg::core {

struct ModuleSymbol {
  void* address = nullptr;  // nullptr when the module or the symbol cannot be had
  QString error;            // why, naming `what`
};

// The symbol `entry` of the module file `file` in `moduleDir` ("lib/trg"),
// named in full: under the sanitizers dlopen is called from their library,
// and its run path would count. The module is never unloaded. `what` names
// the module in the error ("the HTTP module").
ModuleSymbol LoadModuleSymbol(const QString& moduleDir, const QString& file, const char* entry, const QString& what);

}  // namespace trg::core
