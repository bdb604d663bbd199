/*
 * Loads libcurl at run time with dlopen and resolves the functions the program calls into one
 * table, at most once per process. LoadCurlLibrary runs the load under std::call_once and hands
 * every later caller the same table, or null with the error that one load recorded.
 */
#include "core/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace trg::core {
namespace {

struct Loaded {
  CurlLibrary library{};
  QString error;  // empty when loaded
};

// Casts the symbol to the member's function type; a missing one names itself in `error` and yields
// false, which stops the chain in load.
template <typename Function>
bool resolve(void* handle, const char* name, Function& function, QString& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) {
    error = QStringLiteral("libcurl has no %1").arg(QLatin1StringView(name));
  }
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  // Never closed: the library stays for the life of the process.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.error = QStringLiteral("libcurl cannot be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
    return loaded;
  }
  CurlLibrary& curl = loaded.library;
  decltype(&curl_global_init) globalInit = nullptr;
  // The chain resolves the names in order and stops at the first missing one, whose error stays;
  // curl_global_init runs only once every name is found, and its failure replaces the error.
  if (resolve(handle, "curl_global_init", globalInit, loaded.error) &&
      resolve(handle, "curl_easy_init", curl.easyInit, loaded.error) &&
      resolve(handle, "curl_easy_cleanup", curl.easyCleanup, loaded.error) &&
      resolve(handle, "curl_easy_setopt", curl.easySetopt, loaded.error) &&
      resolve(handle, "curl_easy_getinfo", curl.easyGetinfo, loaded.error) &&
      resolve(handle, "curl_easy_strerror", curl.easyStrerror, loaded.error) &&
      resolve(handle, "curl_slist_append", curl.slistAppend, loaded.error) &&
      resolve(handle, "curl_slist_free_all", curl.slistFreeAll, loaded.error) &&
      resolve(handle, "curl_multi_init", curl.multiInit, loaded.error) &&
      resolve(handle, "curl_multi_cleanup", curl.multiCleanup, loaded.error) &&
      resolve(handle, "curl_multi_add_handle", curl.multiAddHandle, loaded.error) &&
      resolve(handle, "curl_multi_remove_handle", curl.multiRemoveHandle, loaded.error) &&
      resolve(handle, "curl_multi_perform", curl.multiPerform, loaded.error) &&
      resolve(handle, "curl_multi_wait", curl.multiWait, loaded.error) &&
      resolve(handle, "curl_multi_info_read", curl.multiInfoRead, loaded.error) &&
      globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.error = QStringLiteral("libcurl could not be initialised");
  }
  return loaded;
}

}  // namespace

const CurlLibrary* LoadCurlLibrary(QString& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = load(); });
  // A failed load is never tried again: each later call gets the same error and null.
  error = loaded.error;
  return loaded.error.isEmpty() ? &loaded.library : nullptr;
}

}  // namespace trg::core
