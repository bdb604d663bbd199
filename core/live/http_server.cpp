#include "core/live/http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace trg::core {
namespace {

struct Loaded {
  HttpModuleEntry entry = nullptr;
  QString error;  // empty when loaded
};

// The module beside the running program's folder ("/usr/bin/trg-cli":
// "/usr/lib/x86_64-linux-gnu/trg/"), named in full. A run path would not do: under the
// sanitizers dlopen is called from their library, and its run path counts.
QByteArray modulePath() {
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QString module =
      QFileInfo(program).path() + QStringLiteral("/../" TRG_MODULE_DIR "/") + QLatin1StringView(kHttpModuleFile);
  return QFile::encodeName(QDir::cleanPath(module));
}

Loaded load() {
  Loaded loaded;
  // Never closed: the module stays for the life of the process.
  void* handle = dlopen(modulePath().constData(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.error = QStringLiteral("the HTTP module cannot be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
    return loaded;
  }
  loaded.entry = reinterpret_cast<HttpModuleEntry>(dlsym(handle, kHttpModuleEntry));
  if (loaded.entry == nullptr) {
    loaded.error = QStringLiteral("the HTTP module %1 has no %2")
                       .arg(QLatin1StringView(kHttpModuleFile), QLatin1StringView(kHttpModuleEntry));
  }
  return loaded;
}

}  // namespace

std::string HttpRequest::header(std::string_view name) const {
  const auto sameName = [name](const auto& header) {
    return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto found = std::find_if(headers.begin(), headers.end(), sameName);
  return found == headers.end() ? std::string() : found->second;
}

std::unique_ptr<HttpServer> MakeHttpServer(const HttpServerSettings& settings, HttpHandler handler, QString& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = load(); });
  error = loaded.error;
  if (loaded.entry == nullptr) {
    return nullptr;
  }
  std::unique_ptr<HttpServer> server(loaded.entry(kHttpModuleVersion, settings, std::move(handler)));
  if (!server) {
    error = QStringLiteral("the HTTP module %1 was built from other sources than this program")
                .arg(QLatin1StringView(kHttpModuleFile));
  }
  return server;
}

}  // namespace trg::core
