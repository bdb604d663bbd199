// The HTTP side of the live result server: requests handed to one handler,
// on a pool of threads. cpp-httplib does the work, in a module of its own
// (http_module/) that is loaded when the first server starts: linked,
// cpp-httplib and OpenSSL beneath it were loaded at every start of both
// programs, which cost each CLI call more than reading its regatta.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trg::core {

// Named for the live server: the federation's client has request and
// response types of its own in this namespace.
struct LiveRequest {
  std::string method;  // "GET", "HEAD", "POST", ...
  std::string path;    // without the query
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name (ignoring case), empty when there is none.
  std::string header(std::string_view name) const;
};

struct LiveResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string contentType;
  // One of three bodies. A text of its own, which the library may compress:
  std::string text;
  // Bytes held elsewhere, sent as they are; `keep` holds them until sent:
  std::shared_ptr<const void> keep;
  std::string_view bytes;
  // A stream in chunks: each call gives the next one, false ends the stream
  // (the connection or the server closing end it too); `streamEnded` is
  // called once either way.
  std::function<bool(std::string& chunk)> nextChunk;
  std::function<void()> streamEnded;

  void setHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
};

using HttpHandler = std::function<void(const LiveRequest&, LiveResponse&)>;

struct HttpServerSettings {
  std::size_t threads = 8;
  std::size_t maxBody = 1024;
  std::size_t keepAliveMaxCount = 100;
  int keepAliveSeconds = 5;
  int readTimeoutSeconds = 5;
  int writeTimeoutSeconds = 5;
};

class HttpServer {
 public:
  virtual ~HttpServer() = default;
  // The port bound (any free one for 0), or -1 when the address cannot be
  // bound.
  virtual int bind(const std::string& host, int port) = 0;
  // Serves until `stop`; call after `bind`, on a thread of its own.
  virtual void listen() = 0;
  virtual bool isRunning() const = 0;
  virtual void stop() = 0;
};

// A server answering through `handler` (which must not throw: what escapes
// is answered "500"); nullptr when the module cannot be loaded, with the
// reason in `error`.
std::unique_ptr<HttpServer> MakeHttpServer(const HttpServerSettings& settings, HttpHandler handler, QString& error);

// What the module exports, under kHttpModuleEntry: both sides must be built
// from the same declarations, which kHttpModuleVersion checks.
inline constexpr int kHttpModuleVersion = 1;
inline constexpr const char* kHttpModuleFile = "libtrg-http.so";
inline constexpr const char* kHttpModuleEntry = "TrgMakeHttpServer";
using HttpModuleEntry = HttpServer* (*)(int version, const HttpServerSettings& settings, HttpHandler handler);

}  // namespace trg::core
