// A small HTTP or HTTPS server on 127.0.0.1 for the tests of the network
// code: it listens on a free port on a thread of its own and answers every
// request through a handler. Beside it: certificates made with openssl, a
// port that refuses connections and a listener that closes every connection
// at once. Nothing here leaves the machine.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace trg::test {

struct FakeRequest {
  QByteArray method;
  QByteArray path;  // without the query
  QByteArray query;
  QByteArray soapAction;  // the "SOAPAction" header, quotes removed
  QByteArray body;
};

struct FakeAnswer {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "text/xml; charset=utf-8";
  int delayMs = 0;  // waits this long before answering
  int pauseMs = 0;  // sends the body a byte at a time with this pause before each
};

// A key and a self-signed certificate for 127.0.0.1 (subjectAltName
// IP:127.0.0.1), made by the openssl program in `folder` as NAME.pem and
// NAME-key.pem; nullopt when openssl failed.
struct TestCertificate {
  QString certificateFile;
  QString keyFile;
};
std::optional<TestCertificate> MakeTestCertificate(const QString& folder, const QString& name);

class FakeHttpServer {
 public:
  using Handler = std::function<FakeAnswer(const FakeRequest&)>;
  // Plain HTTP, or HTTPS with `certificate`.
  explicit FakeHttpServer(Handler handler, const std::optional<TestCertificate>& certificate = std::nullopt);
  ~FakeHttpServer();
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  // 0 when the server could not start.
  int port() const;
  // "http://127.0.0.1:PORT" + path (or https).
  QString url(const QString& path = QStringLiteral("/")) const;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

// A port on 127.0.0.1 that nothing listens on.
int RefusedPort();

// Accepts connections on 127.0.0.1 and closes each one at once, unanswered.
class ClosingListener {
 public:
  ClosingListener();
  ~ClosingListener();
  ClosingListener(const ClosingListener&) = delete;
  ClosingListener& operator=(const ClosingListener&) = delete;
  int port() const;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::test
