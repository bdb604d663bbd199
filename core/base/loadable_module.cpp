/*
 * Opens a module file relative to the running program's real path and looks up one symbol in it,
 * giving an error text instead when either step fails.
 */
#include "core/base/loadable_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace trg::core {

ModuleSymbol LoadModuleSymbol(const QString& moduleDir, const QString& file, const char* entry, const QString& what) {
  // canonicalFilePath resolves links, so a program started through a link still finds the modules
  // beside its real file.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QByteArray path =
      QFile::encodeName(QDir::cleanPath(QFileInfo(program).path() + QStringLiteral("/../") + moduleDir + u'/' + file));
  // Never closed: the module stays for the life of the process.
  void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    return {nullptr, QStringLiteral("%1 cannot be loaded: %2").arg(what, QString::fromLocal8Bit(dlerror()))};
  }
  void* address = dlsym(handle, entry);
  if (address == nullptr) {
    return {nullptr, QStringLiteral("%1 %2 has no %3").arg(what, file, QLatin1StringView(entry))};
  }
  return {address, {}};
}

}  // namespace trg::core
