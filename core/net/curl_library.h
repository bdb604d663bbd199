// libcurl's easy interface, run by its multi interface (which lets the
// caller wake as often as its own time-outs need), loaded when the first
// transfer starts. Linked,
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
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_wait) multiWait;
  decltype(&curl_multi_info_read) multiInfoRead;
};

// The library, loaded and initialised once; nullptr when it cannot be
// loaded, with the reason in `error`.
const CurlLibrary* LoadCurlLibrary(QString& error);

}  // namespace trg::core
