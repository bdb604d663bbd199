// The regatta portal's result upload as the tests see it: a FakeHttpServer
// (HTTPS when given a certificate) on 127.0.0.1 that takes
// "/webservices/talvo/2016/results.php?user=&pass=&eid=", decodes the query
// and the Base64 account as the portal does, and records what it received.
// It accepts kPortalLogin/kPortalPassword with event kPortalEventId only.
#pragma once

#include "support/fake_http_server.h"

#include <mutex>
#include <optional>

namespace trg::test {

inline constexpr char16_t kPortalLogin[] = u"Seglerverein Ä";
// Its Base64 ("cHc+P34/Pw==") holds "+", "/" and "=".
inline constexpr char16_t kPortalPassword[] = u"pw>?~??";
inline constexpr char16_t kPortalEventId[] = u"4711";

// How the fake answers every upload from now on.
enum class PortalScenario {
  Normal,       // 200 for the right account and event, else 401 (account) or 404 (event)
  ServerError,  // 500
  Slow,         // 200 after 1500 ms
  Redirect,     // 302 to another address
  Oversized,    // 200 with a body larger than the transfer takes
};

class FakePortal {
 public:
  explicit FakePortal(const std::optional<TestCertificate>& certificate = std::nullopt);

  // The portal's address, for "PortalUrl" (without the results path).
  QString url() const;
  void setScenario(PortalScenario scenario);

  struct Upload {
    QString login;     // decoded; empty when "user" was no Base64 of UTF-8
    QString password;  // decoded likewise
    QString eventId;
    QByteArray body;  // byte for byte
  };
  // The uploads received, in order.
  std::vector<Upload> uploads() const;

 private:
  FakeAnswer answer(const FakeRequest& request);

  mutable std::mutex mutex_;
  PortalScenario scenario_ = PortalScenario::Normal;
  std::vector<Upload> uploads_;
  FakeHttpServer server_;
};

}  // namespace trg::test
