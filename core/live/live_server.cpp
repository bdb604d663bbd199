// Every keep-alive connection holds a thread of the HTTP server's pool, so
// the pool is sized for a club house full of phones and a load test's 100
// connections. Files go out as the stored bytes: each is compressed once
// when its content changes (gzip at once, brotli when a client first asks),
// and a file that a change leaves as it was keeps its compressed bytes.
// The site's own paths ("/group/1.html") and the short ones ("/group/1",
// "/api/results/1") name the same files.
//
// A change stream holds a thread and one of the stream slots for as long as
// it lasts. A client that never reads cannot be told from a quiet one: its
// few bytes a minute fill no socket buffer (a full one would end the stream
// after the HTTP write time-out), and a phone that left the network leaves
// its connection open for a quarter of an hour. So every stream ends after
// its life (LiveServerOptions::eventStreamLife) and browsers, which read,
// connect again two seconds later; a client that never reads keeps no slot.
#include "core/live/live_server.h"

#include "core/base/brotli_text.h"
#include "core/base/gzip_text.h"
#include "core/base/services.h"
#include "core/live/followed_file.h"
#include "core/live/http_server.h"
#include "core/live/live_site.h"
#include "core/store/race_file.h"

#include <QFileInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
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

// Whether Accept-Encoding names `encoding` ("gzip", "br") with a weight above 0.
bool accepts(const LiveRequest& request, std::string_view encoding) {
  const QString accepted = QString::fromStdString(request.header("Accept-Encoding"));
  for (const QString& item : accepted.split(u',')) {
    const QStringList parts = item.split(u';');
    if (parts.first().trimmed() != QLatin1StringView(encoding.data(), encoding.size())) {
      continue;
    }
    const QString weight = parts.size() > 1 ? parts[1].trimmed() : QString();
    return !weight.startsWith(u"q=") || weight.mid(2).toDouble() > 0;
  }
  return false;
}

std::string etagOf(const std::string& body) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a: a cheap and stable fingerprint
  for (const unsigned char ch : body) {
    hash = (hash ^ ch) * 1099511628211ULL;
  }
  char text[24];
  std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
  return text;
}

// One file as it is served, kept as long as a site or a response holds it.
struct ServedFile {
  SiteFile file;
  std::string gzipped;  // empty only for a failure of zlib
  std::string etag;     // quoted, from the body
  bool named = false;   // named by its content: cached for a year
  mutable std::once_flag brotliOnce;
  mutable std::string brotli;  // made when first asked for; empty when it cannot be had

  const std::string& brotliBytes() const {
    std::call_once(brotliOnce, [this] { brotli = BrotliBytes(file.body).value_or(std::string()); });
    return brotli;
  }
};

struct ServedSite {
  std::uint64_t version = 0;  // grows with every change of the file
  std::map<std::string, std::shared_ptr<const ServedFile>, std::less<>> files;
};

// `rendered` as served: a file the previous site held with the same bytes
// is taken over whole, its compressed forms too.
std::shared_ptr<const ServedSite> servedFrom(LiveSite rendered, const ServedSite* previous) {
  auto site = std::make_shared<ServedSite>();
  site->version = previous ? previous->version + 1 : 1;
  for (auto& [path, file] : rendered.files) {
    if (previous) {
      const auto old = previous->files.find(path);
      if (old != previous->files.end() && old->second->file.body == file.body) {
        site->files.emplace(path, old->second);
        continue;
      }
    }
    auto served = std::make_shared<ServedFile>();
    served->gzipped = GzipBytes(file.body);
    served->etag = etagOf(file.body);
    served->named = path.find('-') != std::string::npos && path.find('/') == std::string::npos &&
                    (path.ends_with(".css") || path.ends_with(".js"));
    served->file = std::move(file);
    site->files.emplace(path, std::move(served));
  }
  return site;
}

void setCommonHeaders(LiveResponse& response, const char* cacheControl = "no-cache") {
  response.setHeader("Content-Security-Policy", kSecurityPolicy);
  response.setHeader("X-Content-Type-Options", "nosniff");
  response.setHeader("Referrer-Policy", "no-referrer");
  response.setHeader("Cache-Control", cacheControl);
}

void setText(LiveResponse& response, int status, std::string text) {
  response.status = status;
  setCommonHeaders(response);
  response.contentType = "text/plain; charset=utf-8";
  response.text = std::move(text);
}

// The file a path names: the site's own paths, and the short ones the
// server has always answered ("/group/G%201" and "/group/1" alike).
std::string fileOf(const std::string& path) {
  if (path == "/") {
    return "index.html";
  }
  if (path == "/board" || path == "/entries" || path == "/decisions") {
    return path.substr(1) + ".html";
  }
  if (path == "/api/results") {
    return "results.json";
  }
  const auto group = [&path](const std::string& prefix) {
    return LiveGroupKey(QString::fromStdString(path.substr(prefix.size()))).toStdString();
  };
  if (path.starts_with("/group/") && !path.ends_with(".html")) {
    return "group/" + group("/group/") + ".html";
  }
  if (path.starts_with("/api/results/")) {
    return "results/" + group("/api/results/") + ".json";
  }
  return path.substr(1);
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
  std::shared_ptr<const ServedSite> site;
  FileStamp stamp;
  StandardErrorReporter reporter;

  FileStamp currentStamp() const { return FollowedFileStamp(options.regattaFile); }

  // Renders the content of `at`; false when it does not read (the old pages
  // stay).
  bool render(const FileStamp& at) {
    auto opened = TData_RaceFile::openDetached(at.path, reporter);
    if (!opened.store) {
      error = opened.error;
      return false;
    }
    // Only the watcher replaces the site, so reading it here needs no lock.
    auto rendered =
        servedFrom(RenderLiveSite(*opened.store, QFileInfo(options.regattaFile).fileName(),
                                  QFileInfo(at.path).lastModified(), SiteOptions{.language = options.language}),
                   site.get());
    {
      const std::lock_guard lock(mutex);
      site = std::move(rendered);
      stamp = at;
    }
    changed.notify_all();
    return true;
  }

  std::shared_ptr<const ServedSite> currentSite() {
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
    const std::shared_ptr<const ServedSite> pages = currentSite();
    const auto found = pages->files.find(fileOf(request.path));
    if (found == pages->files.end()) {
      setText(response, 404, "Nicht gefunden.\n");
      return;
    }
    const std::shared_ptr<const ServedFile>& page = found->second;
    setCommonHeaders(response, page->named ? "public, max-age=31536000, immutable" : "no-cache");
    response.setHeader("ETag", page->etag);
    response.setHeader("Vary", "Accept-Encoding");
    if (request.header("If-None-Match") == page->etag) {
      response.status = 304;
      return;
    }
    const std::string* bytes = &page->file.body;
    if (accepts(request, "br") && !page->brotliBytes().empty()) {
      bytes = &page->brotli;
      response.setHeader("Content-Encoding", "br");
    } else if (accepts(request, "gzip") && !page->gzipped.empty()) {
      bytes = &page->gzipped;
      response.setHeader("Content-Encoding", "gzip");
    }
    // The file sent stays alive, whatever changes meanwhile.
    response.contentType = page->file.contentType;
    response.bytes = *bytes;
    response.keep = page;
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
  const std::shared_ptr<const ServedSite> site = state_->currentSite();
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
