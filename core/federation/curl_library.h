// libcurl's easy interface, loaded when the first transfer starts. Linked,
// libcurl and the two dozen libraries it needs would be loaded at every start
// of both programs, which took longer than scoring a regatta of 1,000 boats.
#pragma once

#include <QString>

#include <curl/curl.h>

namespace trg::core {

struct CurlLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_perform) easyPerform;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
};

// The library, loaded and initialised once; nullptr when it cannot be
// loaded, with the reason in `error`.
const CurlLibrary* LoadCurlLibrary(QString& error);

}  // namespace trg::core
