// Every keep-alive connection holds a thread of the HTTP server's pool, so
// the pool is sized for a club house full of phones and a load test's 100
// connections. Pages go out as the stored bytes (gzip ones as they are).
//
// A change stream holds a thread and one of the stream slots for as long as
// it lasts. A client that never reads cannot be told from a quiet one: its
// few bytes a minute fill no socket buffer (a full one would end the stream
// after the HTTP write time-out), and a phone that left the network leaves
// its connection open for a quarter of an hour. So every stream ends after
// its life (LiveServerOptions::eventStreamLife) and browsers, which read,
// connect again two seconds later; a client that never reads keeps no slot.
#include "core/live/live_server.h"

#include "core/base/services.h"
#include "core/live/http_server.h"
#include "core/live/live_site.h"
#include "core/store/race_file.h"
#include "core/store/regatta_locks.h"

#include <QFileInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace trg::core {
namespace {

constexpr std::size_t kWorkers = 192;
// Change streams each hold a worker; the rest stay free for pages.
constexpr int kMaxEventStreams = 128;
constexpr std::chrono::seconds kEventKeepAlive{15};
constexpr std::size_t kMaxBody = 1024;  // a GET carries none

const char* const kSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// What identifies one content of a file without reading it.
struct FileStamp {
  QString path;
  qint64 size = -1;
  qint64 modified = 0;
  bool operator==(const FileStamp&) const = default;
};

bool acceptsGzip(const LiveRequest& request) {
  const std::string accepted = request.header("Accept-Encoding");
  const std::size_t at = accepted.find("gzip");
  return at != std::string::npos && accepted.compare(at, 8, "gzip;q=0") != 0;
}

void setCommonHeaders(LiveResponse& response) {
  response.setHeader("Content-Security-Policy", kSecurityPolicy);
  response.setHeader("X-Content-Type-Options", "nosniff");
  response.setHeader("Referrer-Policy", "no-referrer");
  response.setHeader("Cache-Control", "no-cache");
}

void setText(LiveResponse& response, int status, std::string text) {
  response.status = status;
  setCommonHeaders(response);
  response.contentType = "text/plain; charset=utf-8";
  response.text = std::move(text);
}

// "/group/G%201" and "/group/1" are the same page.
std::string canonicalPath(const std::string& path) {
  for (const std::string prefix : {"/group/", "/api/results/"}) {
    if (path.rfind(prefix, 0) == 0) {
      return prefix + LiveGroupKey(QString::fromStdString(path.substr(prefix.size()))).toStdString();
    }
  }
  return path;
}

}  // namespace

struct LiveServer::State {
  LiveServerOptions options;
  QString error;
  std::unique_ptr<HttpServer> server;
  std::thread listener;
  std::thread watcher;
  std::atomic<bool> stopping{false};
  std::atomic<int> port{0};
  std::atomic<int> eventStreams{0};
  std::mutex mutex;  // guards `site` and `stamp`
  std::condition_variable changed;
  std::shared_ptr<const LiveSite> site;
  FileStamp stamp;
  StandardErrorReporter reporter;

  // The file the desktop program's working copy stands for while it has the
  // regatta open, else the regatta file.
  FileStamp currentStamp() const {
    const QString& file = options.regattaFile;
    const QString workingCopy = ChangeFileExt(file, QStringLiteral(".~trg"));
    const QString path = OpenLockIsLive(file) && QFileInfo::exists(workingCopy) ? workingCopy : file;
    const QFileInfo info(path);
    return {path, info.exists() ? info.size() : -1, info.lastModified().toMSecsSinceEpoch()};
  }

  // Renders the content of `at`; false when it does not read (the old pages
  // stay).
  bool render(const FileStamp& at) {
    auto opened = TData_RaceFile::openDetached(at.path, reporter);
    if (!opened.store) {
      error = opened.error;
      return false;
    }
    const std::uint64_t version = site ? site->version + 1 : 1;
    auto rendered = RenderLiveSite(*opened.store, QFileInfo(options.regattaFile).fileName(),
                                   QFileInfo(at.path).lastModified(), version);
    {
      const std::lock_guard lock(mutex);
      site = std::move(rendered);
      stamp = at;
    }
    changed.notify_all();
    return true;
  }

  std::shared_ptr<const LiveSite> currentSite() {
    const std::lock_guard lock(mutex);
    return site;
  }

  void watch() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      changed.wait_for(lock, options.poll, [this] { return stopping.load(); });
      if (stopping) {
        break;
      }
      const FileStamp known = stamp;
      lock.unlock();
      const FileStamp now = currentStamp();
      if (!(now == known) && now.size >= 0) {
        render(now);
      }
      lock.lock();
    }
  }

  void servePage(const LiveRequest& request, LiveResponse& response) {
    const std::shared_ptr<const LiveSite> pages = currentSite();
    const LivePage* page = pages->page(canonicalPath(request.path));
    if (page == nullptr) {
      setText(response, 404, "Nicht gefunden.\n");
      return;
    }
    setCommonHeaders(response);
    response.setHeader("ETag", page->etag);
    response.setHeader("Vary", "Accept-Encoding");
    if (request.header("If-None-Match") == page->etag) {
      response.status = 304;
      return;
    }
    const bool gzip = acceptsGzip(request) && !page->gzipped.empty();
    const std::string& bytes = gzip ? page->gzipped : page->body;
    if (gzip) {
      response.setHeader("Content-Encoding", "gzip");
    }
    // The pages sent stay alive, whatever changes meanwhile.
    response.contentType = page->contentType;
    response.bytes = bytes;
    response.keep = pages;
  }

  // One "data: VERSION" event now and one per change; a comment line now and
  // then keeps proxies and phones from closing a quiet stream.
  void serveEvents(LiveResponse& response) {
    if (eventStreams.fetch_add(1) >= kMaxEventStreams) {
      eventStreams.fetch_sub(1);
      setText(response, 503, "Zu viele Verbindungen.\n");
      return;
    }
    setCommonHeaders(response);
    response.contentType = "text/event-stream";
    const auto ends = std::chrono::steady_clock::now() + options.eventStreamLife;
    response.nextChunk = [this, ends, sent = std::uint64_t{0}](std::string& chunk) mutable {
      std::unique_lock lock(mutex);
      if (sent != 0) {
        const auto wake = std::min(std::chrono::steady_clock::now() + kEventKeepAlive, ends);
        changed.wait_until(lock, wake, [&] { return stopping || site->version != sent; });
      }
      if (stopping || std::chrono::steady_clock::now() >= ends) {
        return false;
      }
      if (site->version != sent) {
        chunk = (sent == 0 ? "retry: 2000\n" : "") + std::string("data: ") + std::to_string(site->version) + "\n\n";
        sent = site->version;
      } else {
        chunk = ": noch da\n\n";
      }
      return true;
    };
    response.streamEnded = [this] { eventStreams.fetch_sub(1); };
  }

  void serve(const LiveRequest& request, LiveResponse& response) {
    try {
      if (request.method != "GET" && request.method != "HEAD") {
        response.setHeader("Allow", "GET, HEAD");
        setText(response, 405, "Nur GET und HEAD.\n");
      } else if (request.path == "/api/events") {
        serveEvents(response);
      } else {
        servePage(request, response);
      }
    } catch (...) {
      response = LiveResponse();
      setText(response, 500, "Interner Fehler.\n");
    }
  }
};

LiveServer::LiveServer(LiveServerOptions options) : state_(std::make_unique<State>()) {
  state_->options = std::move(options);
  state_->options.regattaFile = QFileInfo(state_->options.regattaFile).absoluteFilePath();
}

LiveServer::~LiveServer() { stop(); }

bool LiveServer::start() {
  State& state = *state_;
  if (!state.render(state.currentStamp())) {
    return false;
  }
  HttpServerSettings settings;
  settings.threads = kWorkers;
  settings.maxBody = kMaxBody;
  settings.keepAliveMaxCount = 10000;
  state.server = MakeHttpServer(
      settings, [&state](const LiveRequest& request, LiveResponse& response) { state.serve(request, response); },
      state.error);
  if (!state.server) {
    return false;
  }
  HttpServer& server = *state.server;
  const int port = server.bind(state.options.bind, state.options.port);
  if (port <= 0) {
    state.error = QStringLiteral("cannot listen on %1:%2 (in use, or not an address of this machine)")
                      .arg(QString::fromStdString(state.options.bind), QString::number(state.options.port));
    return false;
  }
  state.port = port;
  state.listener = std::thread([&server] { server.listen(); });
  // The library's stop() does nothing until its loop runs: a server stopped
  // at once would otherwise listen on, and its thread never end.
  for (int waited = 0; !server.isRunning() && waited < 5000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  state.watcher = std::thread([&state] { state.watch(); });
  return true;
}

void LiveServer::stop() {
  State& state = *state_;
  state.stopping = true;
  state.changed.notify_all();
  if (state.server) {
    state.server->stop();
  }
  if (state.listener.joinable()) {
    state.listener.join();
  }
  if (state.watcher.joinable()) {
    state.watcher.join();
  }
}

bool LiveServer::running() const { return state_->listener.joinable() && !state_->stopping; }
int LiveServer::port() const { return state_->port; }
const QString& LiveServer::regattaFile() const { return state_->options.regattaFile; }

std::uint64_t LiveServer::version() const {
  const std::shared_ptr<const LiveSite> site = state_->currentSite();
  return site ? site->version : 0;
}

const QString& LiveServer::error() const { return state_->error; }

QStringList LiveAddresses(const std::string& bind, int port) {
  const auto url = [port](const QString& host) {
    return QStringLiteral("http://%1:%2/").arg(host, QString::number(port));
  };
  if (bind != "0.0.0.0" && !bind.empty()) {
    return {url(QString::fromStdString(bind))};
  }
  QStringList addresses;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) == 0) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
      const unsigned flags = entry->ifa_flags;
      if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET || !(flags & IFF_UP) ||
          !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) {
        continue;
      }
      char text[INET_ADDRSTRLEN] = {};
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
        addresses.append(url(QString::fromLatin1(text)));
      }
    }
    freeifaddrs(interfaces);
  }
  addresses.append(url(QStringLiteral("127.0.0.1")));
  return addresses;
}

}  // namespace trg::core
