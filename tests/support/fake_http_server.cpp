#include "support/fake_http_server.h"

#include <QProcess>
#include <QStringList>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace trg::test {
namespace {

constexpr int kOpensslTimeoutMs = 30000;
constexpr int kStartTimeoutMs = 10000;

// A socket bound to a free port of 127.0.0.1; -1 on failure.
int boundSocket(int* port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) {
    return -1;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname then reads back which one it picked.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

std::optional<TestCertificate> MakeTestCertificate(const QString& folder, const QString& name) {
  const TestCertificate made{folder + u'/' + name + QStringLiteral(".pem"),
                             folder + u'/' + name + QStringLiteral("-key.pem")};
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                 QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                 made.keyFile, QStringLiteral("-out"), made.certificateFile});
  // No certificate is returned when openssl cannot start, runs past 30 s, crashes or exits with a
  // non-zero code.
  if (!openssl.waitForFinished(kOpensslTimeoutMs) || openssl.exitStatus() != QProcess::NormalExit ||
      openssl.exitCode() != 0) {
    return std::nullopt;
  }
  return made;
}

class FakeHttpServer::Private {
 public:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  bool https = false;
};

FakeHttpServer::FakeHttpServer(Handler handler, const std::optional<TestCertificate>& certificate)
    : d(std::make_unique<Private>()) {
  if (certificate) {
    d->server = std::make_unique<httplib::SSLServer>(certificate->certificateFile.toLocal8Bit().constData(),
                                                     certificate->keyFile.toLocal8Bit().constData());
    d->https = true;
  } else {
    d->server = std::make_unique<httplib::Server>();
  }
  // The handler is copied into the lambda, which runs on the server's worker threads.
  const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
    FakeRequest seen{QByteArray::fromStdString(request.method),
                     QByteArray::fromStdString(request.path),
                     {},
                     QByteArray::fromStdString(request.get_header_value("SOAPAction")),
                     QByteArray::fromStdString(request.body)};
    // Quotes are stripped wherever they appear, so a header sent as "\"x\"" reaches the handler as
    // x.
    seen.soapAction.replace('"', QByteArray());
    // The query is rebuilt from httplib's parsed parameters as key=value joined by &, for example
    // a=1&b=2, in the order httplib keeps them.
    for (const auto& [key, value] : request.params) {
      seen.query +=
          (seen.query.isEmpty() ? "" : "&") + QByteArray::fromStdString(key) + '=' + QByteArray::fromStdString(value);
    }
    const FakeAnswer answer = handler(seen);
    // The sleep holds this worker thread before any byte is sent.
    if (answer.delayMs > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    }
    response.status = answer.status;
    // Each callback sends one byte after a pause, so a 10-byte body with pauseMs 50 takes about
    // half a second.
    if (answer.pauseMs > 0) {
      response.set_chunked_content_provider(
          answer.contentType.toStdString(),
          [body = answer.body.toStdString(), pause = answer.pauseMs](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= body.size()) {
              sink.done();
              return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            return sink.write(body.data() + offset, 1);
          });
      return;
    }
    response.set_content(answer.body.toStdString(), answer.contentType.toStdString());
  };
  // Every path answers GET and POST through the same function.
  d->server->Get(".*", serve);
  d->server->Post(".*", serve);
  // When the server reports itself invalid, port stays 0 and no thread starts, so url() then
  // carries port 0.
  if (!d->server->is_valid()) {
    return;
  }
  // bind_to_any_port picks a free port; a result of 0 or less means binding failed and leaves
  // port() at 0.
  const int port = d->server->bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    return;
  }
  d->port = port;
  d->thread = std::thread([server = d->server.get()] { server->listen_after_bind(); });
  // stop() does nothing until the server runs: a server stopped before that
  // would wait in accept for ever.
  for (int waited = 0; !d->server->is_running() && waited < kStartTimeoutMs; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Only a started server is stopped and joined; stop() makes listen_after_bind return, so the join
// can finish.
FakeHttpServer::~FakeHttpServer() {
  if (d->thread.joinable()) {
    d->server->stop();
    d->thread.join();
  }
}

int FakeHttpServer::port() const { return d->port; }

QString FakeHttpServer::url(const QString& path) const {
  return QStringLiteral("%1://127.0.0.1:%2%3")
      .arg(d->https ? QStringLiteral("https") : QStringLiteral("http"))
      .arg(d->port)
      .arg(path);
}

// Returns 0 when no socket could be bound.
int RefusedPort() {
  int port = 0;
  const int fd = boundSocket(&port);
  if (fd >= 0) {
    ::close(fd);  // bound but never listening: the port is free again and refuses
  }
  return port;
}

class ClosingListener::Private {
 public:
  int fd = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread thread;
};

ClosingListener::ClosingListener() : d(std::make_unique<Private>()) {
  d->fd = boundSocket(&d->port);
  // Uses a backlog of 8; on failure port() reports 0 and no thread runs.
  if (d->fd < 0 || ::listen(d->fd, 8) != 0) {
    d->port = 0;
    return;
  }
  d->thread = std::thread([p = d.get()] {
    while (!p->stopping) {
      // Every connection is closed as soon as it is accepted, without reading or writing.
      const int client = ::accept(p->fd, nullptr, nullptr);
      // accept fails once the destructor shuts the socket down, which ends the thread.
      if (client < 0) {
        return;
      }
      ::close(client);
    }
  });
}

ClosingListener::~ClosingListener() {
  // stopping is set first, so a client accepted at that moment still leaves the loop; shutdown
  // then wakes a blocked accept.
  d->stopping = true;
  if (d->fd >= 0) {
    ::shutdown(d->fd, SHUT_RDWR);
    ::close(d->fd);
  }
  if (d->thread.joinable()) {
    d->thread.join();
  }
}

int ClosingListener::port() const { return d->port; }

}  // namespace trg::test
