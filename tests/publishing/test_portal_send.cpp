// Sending a series result to the fake portal on 127.0.0.1: each answer of
// the portal with its message, the account escaped in the query, broken
// connections and certificates, plain http, and no password in any line.
#include "core/base/base64_text.h"
#include "core/publishing/http_upload.h"
#include "core/publishing/portal_result.h"
#include "lists/list_test_support.h"
#include "net/network_test_support.h"
#include "support/fake_portal.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

using core::PortalSendResult;

class PortalSendTest : public ::testing::Test {
 protected:
  // The certificate must exist before the portal is built from it and before the settings take its
  // file. ASSERT_TRUE ends SetUp when creating it failed, so no later line reads an empty
  // optional.
  void SetUp() override {
    regatta.set(u"G 1", u"Name", 1, 0, QStringLiteral("S-17"));
    folder.write(QStringLiteral("tempE.html"), QByteArray("<html>Ergebnis</html>"));
    choice.seriesList = true;
    choice.grouped = true;
    choice.checkedGroups = {QStringLiteral("G 1;Yardstick <A> (Yardstick)")};
    choice.listName = QStringLiteral("Ergebnisliste");
    choice.listKind = QStringLiteral("Gesamtergebnis");
    choice.starters = 4;
    // The page written above; the first test expects its bytes, Base64-encoded and ended by CRLF,
    // at the end of the uploaded body.
    choice.pageFile = folder.path(u"tempE.html"_qs);
    certificate = MakeTestCertificate(folder.path(), u"portal"_qs);
    ASSERT_TRUE(certificate);
    portal.emplace(certificate);
    // ShortTimeouts gives the base settings; the failure test raises both time-outs to 10000 ms
    // for every case but the slow one.
    settings = ShortTimeouts();
    settings.caFile = certificate->certificateFile;
    settings.portalUrl = portal->url();
  }

  // Clears progress first, so each call's first and last lines can be checked on their own. The
  // fixed clock, 2026-09-20 17:05:09, gives the stored file the name r_20260920_170509.csv under
  // home/RaceOffice.
  PortalSendResult send(const core::PortalAccount& account, const core::NetworkSettings& network) {
    progress.clear();
    return core::SendPortalResult(regatta.store(), choice, account, network, log.logger, folder.path(u"home"_qs),
                                  QDateTime(QDate(2026, 9, 20), QTime(17, 5, 9)),
                                  [this](const QString& line) { progress.append(line); });
  }

  // No line the user or the log sees holds the password, plain or Base64.
  void expectNoPassword() {
    // Progress and log are joined into one text, so one search covers both.
    const QString all = progress.join(u'\n') + log.lines.join(u'\n');
    EXPECT_FALSE(all.contains(QString::fromUtf16(kPortalPassword)));
    EXPECT_FALSE(all.contains(core::Base64EncodeText(QString::fromUtf16(kPortalPassword))));
    // A "pass=" field would carry the password even in an encoding not checked above; the whole
    // text is printed on failure to show where it appeared.
    EXPECT_FALSE(all.contains(u"pass="_qs)) << all.toStdString();
  }

  RegattaBuilder regatta = resultsRegatta();
  TempFolder folder;
  core::PortalListChoice choice;
  // Kept optional so that SetUp can build them in order once the folder exists.
  std::optional<TestCertificate> certificate;
  std::optional<FakePortal> portal;
  core::NetworkSettings settings;
  RecordedLog log;
  QStringList progress;
  const core::PortalAccount account{QString::fromUtf16(kPortalLogin), QString::fromUtf16(kPortalPassword),
                                    QString::fromUtf16(kPortalEventId)};
};

// The portal must see login, password and event ID exactly as given, so the escaping in the query
// round-trips, and the uploaded body must match the file kept in the home folder byte for byte.
TEST_F(PortalSendTest, TheFileArrivesByteForByteWithTheAccountIntact) {
  const PortalSendResult result = send(account, settings);
  ASSERT_TRUE(result.sent) << GermanText(result.failure).toStdString();
  EXPECT_EQ(result.status, 200);
  ASSERT_EQ(portal->uploads().size(), 1u);
  const FakePortal::Upload upload = portal->uploads()[0];
  EXPECT_EQ(upload.login, QString::fromUtf16(kPortalLogin));
  EXPECT_EQ(upload.password, QString::fromUtf16(kPortalPassword));
  EXPECT_EQ(upload.eventId, QString::fromUtf16(kPortalEventId));
  // The name comes from the fixed clock in send().
  EXPECT_EQ(result.file, folder.path(u"home/RaceOffice/r_20260920_170509.csv"_qs));
  EXPECT_EQ(upload.body, folder.read(u"home/RaceOffice/r_20260920_170509.csv"_qs));
  EXPECT_TRUE(upload.body.endsWith(QByteArray("<html>Ergebnis</html>").toBase64() + "\r\n"));
  // The first progress line starts the analysis, and the folder line shows that the RaceOffice
  // folder was created on this run.
  EXPECT_EQ(progress.first(), u"START  Daten analysieren"_qs);
  EXPECT_TRUE(progress.contains(u"Verzeichnis angelegt: "_qs + folder.path(u"home/RaceOffice"_qs)));
  EXPECT_EQ(progress.last(), u"Ergebnisdatei ist übertragen!"_qs);
  expectNoPassword();
}

// Every case must fail with sent and refused both false, with a message that starts with the
// common German prefix and holds the case's token, and that message must be the last progress
// line.
TEST_F(PortalSendTest, EveryOtherAnswerIsAFailureThatSaysWhy) {
  // Accepts connections and closes them, for the "connection closed" case; it lives for the whole
  // loop.
  const ClosingListener closing;
  // A second certificate that the client does not trust, for the "untrusted certificate" case.
  const auto other = MakeTestCertificate(folder.path(), u"other"_qs);
  ASSERT_TRUE(other);
  struct Case {
    const char* name;
    PortalScenario scenario;
    QString password;
    QString eventId;
    QString url;     // empty: the fake portal
    QString caFile;  // empty: the fake's certificate
    QString failure;
  };
  const QString password = QString::fromUtf16(kPortalPassword);
  const QString event = QString::fromUtf16(kPortalEventId);
  // Each case names only the smallest part its message must hold; "onnect" matches "Connect" and
  // "connect" alike.
  const Case cases[] = {
      {"wrong password", PortalScenario::Normal, u"pw>?~?!"_qs, event, {}, {}, u"HTTP 401"_qs},
      {"unknown event", PortalScenario::Normal, password, u"99"_qs, {}, {}, u"HTTP 404"_qs},
      {"server error", PortalScenario::ServerError, password, event, {}, {}, u"HTTP 500"_qs},
      {"redirect", PortalScenario::Redirect, password, event, {}, {}, u"HTTP 302"_qs},
      {"too slow", PortalScenario::Slow, password, event, {}, {}, u"timed out"_qs},
      {"oversized answer", PortalScenario::Oversized, password, event, {}, {}, u"larger than"_qs},
      {"closed port",
       PortalScenario::Normal,
       password,
       event,
       u"https://127.0.0.1:%1"_qs.arg(RefusedPort()),
       {},
       u"onnect"_qs},
      {"connection closed",
       PortalScenario::Normal,
       password,
       event,
       u"https://127.0.0.1:%1"_qs.arg(closing.port()),
       {},
       u"Ergebnisdatei ist nicht übertragen: "_qs},
      {"untrusted certificate", PortalScenario::Normal, password, event, {}, other->certificateFile, u"certificate"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    portal->setScenario(c.scenario);
    // Each case starts from a copy of the fixture settings, so a changed URL or CA file does not
    // carry over to the next case.
    core::NetworkSettings network = settings;
    network.portalUrl = c.url.isEmpty() ? portal->url() : c.url;
    network.caFile = c.caFile.isEmpty() ? settings.caFile : c.caFile;
    // Only the slow answer is about the time-outs: the others get room, so
    // that a busy machine does not turn their answer into a time-out.
    const bool slow = c.scenario == PortalScenario::Slow;
    if (!slow) {
      network.connectTimeoutMs = 10000;
      network.timeoutMs = 10000;
    }
    QElapsedTimer timer;
    timer.start();
    // The fixture's login with the case's password and event ID.
    const PortalSendResult result = send({account.login, c.password, c.eventId}, network);
    if (slow) {
      // With the fixture's short time-outs the slow case must end within 1.4 s.
      EXPECT_LT(timer.elapsed(), 1400) << "ends before the answer comes";
    }
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.refused);
    EXPECT_TRUE(GermanText(result.failure).startsWith(u"Ergebnisdatei ist nicht übertragen: "_qs))
        << GermanText(result.failure).toStdString();
    EXPECT_TRUE(GermanText(result.failure).contains(c.failure)) << GermanText(result.failure).toStdString();
    EXPECT_EQ(progress.last(), GermanText(result.failure));
    EXPECT_FALSE(progress.contains(u"Ergebnisdatei ist übertragen!"_qs));
    // The portal file is written before sending, so it exists even when the send fails.
    EXPECT_TRUE(QFileInfo::exists(result.file)) << "the portal file stays";
    expectNoPassword();
  }
}

// The refusal comes before any connection, so the plain portal records no upload; once allowed,
// the send goes through and a warning naming the host is added to progress.
TEST_F(PortalSendTest, PlainHttpIsRefusedUnlessAllowedAndThenWarnedOf) {
  FakePortal plain;
  core::NetworkSettings network = settings;
  network.portalUrl = plain.url();
  PortalSendResult result = send(account, network);
  EXPECT_FALSE(result.sent);
  EXPECT_TRUE(GermanText(result.failure).contains(u"AllowPlainHttp"_qs)) << GermanText(result.failure).toStdString();
  EXPECT_TRUE(plain.uploads().empty());

  // send() clears progress, so only the second run's lines are searched.
  network.allowPlainHttp = true;
  result = send(account, network);
  EXPECT_TRUE(result.sent) << GermanText(result.failure).toStdString();
  EXPECT_TRUE(progress.contains(u"WARNUNG: Login und Passwort gehen unverschlüsselt (http) zu 127.0.0.1"_qs))
      << progress.join(u'\n').toStdString();
  expectNoPassword();
}

// Both checks run before anything is written: a refused send leaves no RaceOffice folder, no
// upload, and exactly one progress line holding the failure.
TEST_F(PortalSendTest, ACheckThatFailsWritesAndSendsNothing) {
  core::NetworkSettings noEndpoint = settings;
  // An empty portal address is refused with the hint to set PortalUrl in the [Network] section.
  noEndpoint.portalUrl.clear();
  struct Case {
    const char* name;
    core::PortalAccount account;
    core::NetworkSettings network;
    QString failure;
  };
  const Case cases[] = {
      {"no event ID", {account.login, account.password, QString()}, settings, u"Es gibt keine RaceOffice Event ID"_qs},
      {"no portal address", account, noEndpoint, u"PortalUrl in the [Network] section"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PortalSendResult result = send(c.account, c.network);
    EXPECT_TRUE(result.refused);
    EXPECT_TRUE(GermanText(result.failure).startsWith(c.failure)) << GermanText(result.failure).toStdString();
    // The failure is the only progress line, so no START line comes before the checks.
    EXPECT_EQ(progress, QStringList{GermanText(result.failure)});
  }
  EXPECT_FALSE(folder.exists(u"home/RaceOffice"_qs));
  EXPECT_TRUE(portal->uploads().empty());
  // Once the checks pass it goes.
  EXPECT_TRUE(send(account, settings).sent);
}

}  // namespace
}  // namespace trg::test
