/*
 * Loads the HTTP module the first time a server is made and builds each server through the
 * module's entry function. The load runs once per process, so its entry or error is shared by
 * every later call.
 */
#include "core/live/http_server.h"

#include "core/base/loadable_module.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace trg::core {
namespace {

struct Loaded {
  HttpModuleEntry entry = nullptr;
  QString error;  // empty when loaded
};

// A symbol that cannot be resolved gives a null address, which MakeHttpServer takes as "not
// loaded" and reports with the error.
Loaded load() {
  const ModuleSymbol symbol = LoadModuleSymbol(QStringLiteral(TRG_MODULE_DIR), QLatin1StringView(kHttpModuleFile),
                                               kHttpModuleEntry, QStringLiteral("the HTTP module"));
  return {reinterpret_cast<HttpModuleEntry>(symbol.address), symbol.error};
}

}  // namespace

// Names are compared with ASCII case folded, so "accept-encoding" finds "Accept-Encoding"; names
// of different length never match.
std::string LiveRequest::header(std::string_view name) const {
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
  // call_once runs the load on one thread only and makes its result visible to all threads. A
  // failed load is never tried again.
  std::call_once(once, [] { loaded = load(); });
  error = loaded.error;
  if (loaded.entry == nullptr) {
    return nullptr;
  }
  std::unique_ptr<HttpServer> server(loaded.entry(kHttpModuleVersion, settings, std::move(handler)));
  // The module gives null when the version it was built with differs from kHttpModuleVersion.
  if (!server) {
    error = QStringLiteral("the HTTP module %1 was built from other sources than this program")
                .arg(QLatin1StringView(kHttpModuleFile));
  }
  return server;
}

}  // namespace trg::core
