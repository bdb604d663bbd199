/*
 * Handles the fake portal's requests: the server calls answer for each request, which rejects any
 * other path, takes user, pass and eid from the query, decodes the Base64 account, records the
 * upload and picks the reply from the current scenario. The same mutex guards scenario_ and
 * uploads_ in answer, setScenario and uploads, so a test thread can switch scenarios or read
 * uploads while the server thread answers.
 */
#include "support/fake_portal.h"

#include "core/base/base64_text.h"
#include "core/net/http_transport.h"
#include "core/publishing/portal_result.h"

namespace trg::test {

FakePortal::FakePortal(const std::optional<TestCertificate>& certificate)
    : server_([this](const FakeRequest& request) { return answer(request); }, certificate) {}

QString FakePortal::url() const {
  QString address = server_.url(QString());
  // Drops a trailing slash, if any, so callers can append the results path.
  return address.endsWith(u'/') ? address.chopped(1) : address;
}

void FakePortal::setScenario(PortalScenario scenario) {
  const std::lock_guard lock(mutex_);
  scenario_ = scenario;
}

std::vector<FakePortal::Upload> FakePortal::uploads() const {
  const std::lock_guard lock(mutex_);
  return uploads_;
}

FakeAnswer FakePortal::answer(const FakeRequest& request) {
  if (request.path != QString::fromUtf16(core::kPortalResultsPath).toUtf8()) {
    return {404, "no such page", "text/plain"};
  }
  // The server has percent-decoded the values already, a raw "+" into a
  // blank as a web server does: an unescaped Base64 "+" arrives broken.
  Upload upload;
  for (const QByteArray& pair : request.query.split('&')) {
    // For "eid=4711", equals is 3, giving key "eid" and value "4711"; a pair without "=" gives -1,
    // so key and value are both the whole pair.
    const qsizetype equals = pair.indexOf('=');
    const QByteArray key = pair.left(equals);
    const QString value = QString::fromUtf8(pair.mid(equals + 1));
    if (key == "user") {
      upload.login = core::Base64DecodeText(value).value_or(QString());
    } else if (key == "pass") {
      upload.password = core::Base64DecodeText(value).value_or(QString());
    } else if (key == "eid") {
      upload.eventId = value;
    }
  }
  upload.body = request.body;
  const std::lock_guard lock(mutex_);
  // Recorded before the scenario is applied, so uploads answered with 500, 302 or 401 still show
  // up in uploads().
  uploads_.push_back(upload);
  switch (scenario_) {
    case PortalScenario::ServerError:
      return {500, "internal error", "text/plain"};
    case PortalScenario::Slow:
      return {200, "OK", "text/plain", 1500};
    case PortalScenario::Redirect:
      return {302, "moved", "text/plain"};
    case PortalScenario::Oversized:
      // One byte past the transport's limit.
      return {200, QByteArray(core::kMaxAnswerBytes + 1, 'x'), "text/plain"};
    case PortalScenario::Normal:
      break;
  }
  // The account is checked first, so a wrong account and a wrong event together give 401.
  if (upload.login != QString::fromUtf16(kPortalLogin) || upload.password != QString::fromUtf16(kPortalPassword)) {
    return {401, "Login fehlgeschlagen", "text/plain"};
  }
  if (upload.eventId != QString::fromUtf16(kPortalEventId)) {
    return {404, "Event unbekannt", "text/plain"};
  }
  return {200, "OK", "text/plain"};
}

}  // namespace trg::test
