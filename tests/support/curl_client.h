// A small libcurl client for the tests of the program's own servers, on
// 127.0.0.1 only.
#pragma once

#include <curl/curl.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace trg::test {

struct HttpAnswer {
  long status = 0;  // 0: no answer (refused, timed out)
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
};

// One request. `decode` lets curl ask for gzip and unpack it; otherwise
// the body is as it came. `onData` may end the transfer early by returning
// false (for streams).
inline HttpAnswer HttpRequest(const std::string& url, const std::vector<std::string>& headers = {},
                              const std::string& method = "GET", bool decode = false, long timeoutMs = 10000,
                              const std::function<bool(const std::string& bodySoFar)>& onData = {}) {
  struct Collected {
    HttpAnswer answer;
    const std::function<bool(const std::string&)>* onData;
  } collected{{}, &onData};
  CURL* curl = curl_easy_init();
  curl_slist* list = nullptr;
  for (const std::string& header : headers) {
    list = curl_slist_append(list, header.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  if (decode) {
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
  }
  if (method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "x=1");
  }
  using Callback = size_t (*)(char*, size_t, size_t, void*);
  const Callback body = [](char* data, size_t size, size_t count, void* user) -> size_t {
    auto* into = static_cast<Collected*>(user);
    into->answer.body.append(data, size * count);
    if (*into->onData && !(*into->onData)(into->answer.body)) {
      return 0;  // ends the transfer
    }
    return size * count;
  };
  const Callback header = [](char* data, size_t size, size_t count, void* user) -> size_t {
    const std::string line(data, size * count);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      value.erase(value.find_last_not_of("\r\n") + 1);
      static_cast<Collected*>(user)->answer.headers[name] = value;
    }
    return size * count;
  };
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &collected);
  curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &collected.answer.status);
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return collected.answer;
}

}  // namespace trg::test
