// The transfer against fake servers on 127.0.0.1: answers, the refusal of
// plain http with credentials, certificates, time-outs and broken
// connections, and the Network settings it reads.
#include "core/net/http_transport.h"
#include "core/net/network_settings.h"
#include "net/network_test_support.h"
#include "support/fake_http_server.h"
#include "support/temp_folder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace trg::test {
namespace {

using core::HttpRequest;
using core::HttpResponse;
using core::SendHttp;

class HttpTransportTest : public ::testing::Test {
 protected:
  // The paths /slow, /trickle and /fault give the answers the time-out and status cases rely on.
  // Any other path answers 200 with "hello " before the request body.
  FakeAnswer answer(const FakeRequest& request) {
    ++requests;
    last = request;
    if (request.path == "/slow") {
      return {200, "late", "text/plain", 1500};
    }
    if (request.path == "/trickle") {
      return {200, "one byte at a time", "text/plain", 0, 100};
    }
    if (request.path == "/fault") {
      return {500, "<fault/>"};
    }
    return {200, "hello " + request.body};
  }

  // Every send is the same POST, with a quoted SOAPAction and the body "body". credentials is the
  // flag the plain-http refusal looks at, and FederationUrl is the setting name that refusal
  // quotes.
  HttpResponse send(const QString& url, const core::NetworkSettings& settings, bool credentials = false) {
    HttpRequest request{url,    "POST",      {{"Content-Type", "text/xml"}, {"SOAPAction", "\"urn:x#op\""}},
                        "body", credentials, u"FederationUrl"_qs};
    return SendHttp(request, settings, log.logger);
  }

  TempFolder folder;
  RecordedLog log;
  std::atomic<int> requests{0};
  FakeRequest last;
  FakeHttpServer http{[this](const FakeRequest& r) { return answer(r); }};
};

TEST_F(HttpTransportTest, PostsOverHttpAndReturnsStatusAndBody) {
  const HttpResponse response = send(http.url(u"/service?user=secret"_qs), ShortTimeouts());
  ASSERT_TRUE(response.transferred()) << response.error.toStdString();
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hello body");
  // The fake records the SOAPAction without its quotes, and the query arrives unchanged.
  EXPECT_EQ(last.soapAction, "urn:x#op");
  EXPECT_EQ(last.query, "user=secret");

  const HttpResponse fault = send(http.url(u"/fault"_qs), ShortTimeouts());
  // A 500 answer still counts as transferred: the status is reported rather than turned into an
  // error.
  EXPECT_TRUE(fault.transferred());
  EXPECT_EQ(fault.status, 500);
}

TEST_F(HttpTransportTest, PlainHttpWithCredentialsIsRefusedBeforeSendingUnlessAllowed) {
  const HttpResponse refused = send(http.url(u"/x?pass=geheim"_qs), ShortTimeouts(), true);
  EXPECT_FALSE(refused.transferred());
  EXPECT_TRUE(refused.error.contains(u"AllowPlainHttp")) << refused.error.toStdString();
  EXPECT_TRUE(refused.error.contains(u"FederationUrl")) << refused.error.toStdString();
  // No request reached the server, so the refusal comes before any connection.
  EXPECT_EQ(requests.load(), 0);

  core::NetworkSettings allowed = ShortTimeouts();
  allowed.allowPlainHttp = true;
  const HttpResponse sent = send(http.url(u"/x?pass=geheim"_qs), allowed, true);
  EXPECT_TRUE(sent.transferred()) << sent.error.toStdString();
  EXPECT_EQ(requests.load(), 1);
  // With plain http allowed, the send logs a warning naming the address, and no logged line holds
  // the password from the query.
  ASSERT_EQ(log.lines.size(), 2);
  EXPECT_TRUE(log.lines[1].contains(u"Warning: http://127.0.0.1")) << log.lines[1].toStdString();
  EXPECT_FALSE(log.lines.join(u'\n').contains(u"geheim"));
}

// Each case sends with credentials over https. Only the certificate the server itself uses, given
// as caFile, lets the transfer through; another certificate or an empty caFile fails and leaves
// the body empty.
TEST_F(HttpTransportTest, HttpsTrustsOnlyTheGivenCertificate) {
  const auto trusted = MakeTestCertificate(folder.path(), u"trusted"_qs);
  const auto other = MakeTestCertificate(folder.path(), u"other"_qs);
  ASSERT_TRUE(trusted && other);
  FakeHttpServer https([this](const FakeRequest& r) { return answer(r); }, trusted);
  // A port of 0 would mean the https server is not listening.
  ASSERT_NE(https.port(), 0);
  struct Case {
    const char* name;
    QString caFile;
    bool works;
  };
  const Case cases[] = {
      {"its own certificate", trusted->certificateFile, true},
      {"another certificate", other->certificateFile, false},
      {"the system's certificates", QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::NetworkSettings settings = ShortTimeouts();
    settings.caFile = c.caFile;
    const HttpResponse response = send(https.url(u"/s"_qs), settings, true);
    EXPECT_EQ(response.transferred(), c.works) << response.error.toStdString();
    EXPECT_EQ(response.body, c.works ? QByteArray("hello body") : QByteArray());
  }
}

TEST_F(HttpTransportTest, FailuresEndWithinTheirTimeOutsAndAreLogged) {
  const ClosingListener closing;
  ASSERT_NE(closing.port(), 0);
  struct Case {
    const char* name;
    QString url;
  };
  const Case cases[] = {
      {"slow answer", http.url(u"/slow"_qs)},
      {"refused port", u"http://127.0.0.1:%1/"_qs.arg(RefusedPort())},
      {"closed connection", u"http://127.0.0.1:%1/"_qs.arg(closing.port())},
      {"no address", u"ftp://127.0.0.1/"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.lines.clear();
    QElapsedTimer timer;
    timer.start();
    const HttpResponse response = send(c.url, ShortTimeouts());
    // With 300 ms time-outs, each failure must end well under 1400 ms.
    EXPECT_LT(timer.elapsed(), 1400);
    EXPECT_FALSE(response.transferred());
    EXPECT_EQ(response.status, 0);
    ASSERT_FALSE(log.lines.isEmpty());
    // Each failure logs at least one line, and the last one is an error naming the POST.
    EXPECT_TRUE(log.lines.last().contains(u"Error: POST")) << log.lines.last().toStdString();
  }
}

// Connecting and reading keep their own time-outs: the read time-out counts
// from the connection on, and an answer that keeps coming is read to its end.
TEST_F(HttpTransportTest, ConnectingAndReadingKeepTheirOwnTimeOuts) {
  struct Case {
    const char* name;
    int timeoutMs;
    int connectTimeoutMs;
    QString path;
    bool works;
  };
  // First case: a 300 ms read time-out still fails on /slow despite 20 s allowed to connect.
  // Second: 4000 ms lets /slow through. Third: /trickle takes longer than 600 plus 300 ms in
  // total, yet succeeds, because it never pauses as long as the read time-out.
  const Case cases[] = {
      {"an answer later than the read time-out, however long connecting may take", 300, 20000, u"/slow"_qs, false},
      {"an answer within the read time-out", 4000, 300, u"/slow"_qs, true},
      {"an answer longer in coming than both time-outs together, never pausing as long", 600, 300, u"/trickle"_qs,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::NetworkSettings settings;
    settings.timeoutMs = c.timeoutMs;
    settings.connectTimeoutMs = c.connectTimeoutMs;
    const HttpResponse response = send(http.url(c.path), settings);
    EXPECT_EQ(response.transferred(), c.works) << response.error.toStdString();
    if (!c.works) {
      // The message names the 300 ms read time-out and its setting.
      EXPECT_EQ(response.error, u"timed out: no answer for 300 ms, the read time-out (TimeoutMs)");
    }
  }
}

TEST(NetworkSettingsTest, ReadsTheNetworkSectionWithDefaults) {
  TempFolder folder;
  // A missing ini file yields the defaults.
  const core::IniFile empty(folder.path(u"none.ini"_qs));
  const core::NetworkSettings defaults = core::ReadNetworkSettings(empty);
  EXPECT_EQ(defaults.timeoutMs, 3000);
  EXPECT_EQ(defaults.lowSpeedBytes, 1);
  EXPECT_EQ(defaults.lowSpeedMs, 10000);
  EXPECT_FALSE(defaults.allowPlainHttp);
  EXPECT_TRUE(defaults.federationUrl.isEmpty());

  // Section and key names match whatever their case, values lose their surrounding blanks, and
  // lines end in CRLF.
  folder.write(u"trg.ini"_qs,
               "[network]\r\nFederationUrl= https://fed.example/service/soapserver/ \r\nportalurl=https://p.example\r\n"
               "TimeoutMs=300\r\nConnectTimeoutMs=-5\r\nAllowPlainHttp=1\r\nCAFile=/ca.pem\r\n");
  const core::NetworkSettings read = core::ReadNetworkSettings(core::IniFile(folder.path(u"trg.ini"_qs)));
  EXPECT_EQ(read.federationUrl, u"https://fed.example/service/soapserver/");
  EXPECT_EQ(read.portalUrl, u"https://p.example");
  EXPECT_EQ(read.caFile, u"/ca.pem");
  EXPECT_EQ(read.timeoutMs, 300);
  // A negative connect time-out reads as 1.
  EXPECT_EQ(read.connectTimeoutMs, 1);
  EXPECT_TRUE(read.allowPlainHttp);
}

}  // namespace
}  // namespace trg::test
