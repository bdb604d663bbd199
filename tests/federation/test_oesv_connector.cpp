// The federation client against the fake federation: every scenario's
// result code, what the readers make of the answers, what the service
// receives, and that no password reaches the log.
#include "core/federation/oesv_connector.h"
#include "net/network_test_support.h"
#include "support/fake_federation.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

using core::COeSVConnector;
using core::oesv::Operation;

// Each test gets its own fake federation and its own recorded log; connector() builds a client for
// the fake account with any password.
class OesvConnectorTest : public ::testing::Test {
 protected:
  COeSVConnector connector(const QString& password = QString::fromUtf16(kFakePassword)) {
    return COeSVConnector(FakeFederationSettings(fake), QString::fromUtf16(kFakeAccount), password, log.logger);
  }
  // Runs after every test: no log line may hold the good password or the wrong one ("falsch") that
  // some cases send.
  void TearDown() override {
    for (const QString& line : log.lines) {
      EXPECT_FALSE(line.contains(QString::fromUtf16(kFakePassword)) || line.contains(u"falsch")) << line.toStdString();
    }
  }

  FakeFederation fake;
  RecordedLog log;
};

// Result codes as the cases fix them: 0 success, 1 no usable answer (empty, HTTP 500 fault, too
// slow), 3 a document that cannot be read, 4 login refused. A root without children is a success
// with no classes.
TEST_F(OesvConnectorTest, ScenariosGiveTheirResultCodes) {
  struct Case {
    const char* name;
    FederationScenario scenario;
    QString password;
    int result;
    std::size_t classes;
  };
  const QString good = QString::fromUtf16(kFakePassword);
  const Case cases[] = {
      {"classes", FederationScenario::Normal, good, 0, 3},
      {"login error", FederationScenario::Normal, u"falsch"_qs, 4, 0},
      {"empty answer", FederationScenario::EmptyAnswer, good, 1, 0},
      {"malformed document", FederationScenario::Malformed, good, 3, 0},
      {"root without children", FederationScenario::RootWithoutChildren, good, 0, 0},
      {"HTTP 500 with a fault", FederationScenario::Fault, good, 1, 0},
      {"slow answer", FederationScenario::Slow, good, 1, 0},
      {"100,000 nested elements in the document", FederationScenario::DeepDocument, good, 3, 0},
      {"100,000 nested elements in the envelope", FederationScenario::DeepEnvelope, good, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.setScenario(c.scenario);
    core::Coesv_KlassenListe list;
    // The placeholder item must be gone afterwards, even when the request fails, since every case
    // expects at most the fake's three classes.
    list.add({});  // cleared by the request
    EXPECT_EQ(connector(c.password).requestKlassen(&list), c.result);
    EXPECT_EQ(list.size(), c.classes);
  }
  // A fault's text reaches the log, and the nesting limit is reported once for each of the two
  // deep scenarios.
  EXPECT_TRUE(log.lines.join(u'\n').contains(u"soap:Fault: Interner Fehler"));
  EXPECT_EQ(log.lines.join(u'\n').count(u"elements are nested deeper than 64 levels"), 2);
}

// A refused port, a listener that closes the connection and an empty URL all give 1. The last log
// line then points to the "FederationUrl" setting.
TEST_F(OesvConnectorTest, BrokenConnectionsGiveResultOne) {
  const ClosingListener closing;
  for (const QString& url :
       {u"http://127.0.0.1:%1/"_qs.arg(RefusedPort()), u"http://127.0.0.1:%1/"_qs.arg(closing.port()), QString()}) {
    SCOPED_TRACE(url.toStdString());
    core::NetworkSettings settings = FakeFederationSettings(fake);
    settings.federationUrl = url;
    COeSVConnector broken(settings, u"ycw"_qs, QString::fromUtf16(kFakePassword), log.logger);
    EXPECT_EQ(broken.requestYardstick(nullptr), 1);
  }
  EXPECT_TRUE(log.lines.last().contains(u"FederationUrl")) << log.lines.last().toStdString();
}

// Class elements are read under either spelling of their names, with the same three classes in the
// same order.
TEST_F(OesvConnectorTest, ClassNamesAreReadFromEitherSpelling) {
  for (const FederationScenario scenario : {FederationScenario::Normal, FederationScenario::UpperCaseClassName}) {
    fake.setScenario(scenario);
    core::Coesv_KlassenListe list;
    ASSERT_EQ(connector().requestKlassen(&list), 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].KL_KLKBez, u"LAS");
    EXPECT_EQ(list[0].KL_Bez, u"Laser");
    EXPECT_EQ(list[2].KL_Bez, u"Optimist");
    EXPECT_EQ(list[0].KL_Oly, 1);
    // An empty Oly element reads as 0.
    EXPECT_EQ(list[1].KL_Oly, 0);  // an empty element
  }
}

// getregatten receives the account, the password and the start date as yyyy-MM-dd.
TEST_F(OesvConnectorTest, CalendarIsAskedFromItsDateInIsoForm) {
  core::Coesv_RegattaListe list;
  ASSERT_EQ(connector().requestRegatten(QDate(2024, 1, 1), &list), 0);
  EXPECT_EQ(fake.lastValues(Operation::getregatten),
            (QStringList{u"ycw"_qs, QString::fromUtf16(kFakePassword), u"2024-01-01"_qs}));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].RH_No, 4711);
  EXPECT_EQ(list[0].RH_Bezeichnung, u"Herbstpreis; Attersee");
  EXPECT_EQ(list[0].RH_DatVon, QDate(2024, 9, 14));
  EXPECT_EQ(list[1].RH_Bezeichnung, u"Wörthersee Yardstick");
  // The third regatta's start date is in day.month.year form and stays invalid, while its end date
  // is read.
  EXPECT_FALSE(list[2].RH_DatVon.isValid());  // written day.month.year
  EXPECT_EQ(list[2].RH_DatBis, QDate(2024, 5, 15));

  core::Coesv_YardStickListe yardsticks;
  ASSERT_EQ(connector().requestYardstick(&yardsticks), 0);
  ASSERT_EQ(yardsticks.size(), 2u);
  EXPECT_EQ(yardsticks[1].YS_Klasse, u"Pirat");
  EXPECT_EQ(yardsticks[1].YS_NeusiedlerSee, 122);
}

// "huber" finds Huber's 1001, so the search ignores case. "Fr"/"Hu" gives 5 with no hits. An empty
// answer gives 1, while a root without children is an empty success.
TEST_F(OesvConnectorTest, MemberSearchFindsNoneOneOrSeveral) {
  struct Case {
    const char* name;
    QString vorname;
    QString nachname;
    FederationScenario scenario;
    int result;
    QStringList ids;
  };
  const Case cases[] = {
      {"several", {}, u"Mayer"_qs, FederationScenario::Normal, 0, {u"1002"_qs, u"1003"_qs, u"1004"_qs}},
      {"one", u"Franz"_qs, u"huber"_qs, FederationScenario::Normal, 0, {u"1001"_qs}},
      {"none", {}, u"Niemand"_qs, FederationScenario::Normal, 0, {}},
      {"text too short", u"Fr"_qs, u"Hu"_qs, FederationScenario::Normal, 5, {}},
      {"root without children", {}, u"Huber"_qs, FederationScenario::RootWithoutChildren, 0, {}},
      {"empty answer", {}, u"Huber"_qs, FederationScenario::EmptyAnswer, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.setScenario(c.scenario);
    core::Coesv_MitgliedListe list;
    EXPECT_EQ(connector().searchPerson(c.vorname, c.nachname, &list), c.result);
    QStringList ids;
    for (const auto& person : list) {
      ids.append(QString::number(person.AD_AdrID));
    }
    EXPECT_EQ(ids, c.ids);
  }
  fake.setScenario(FederationScenario::Normal);
  core::Coesv_MitgliedListe one;
  // requestPerson succeeds with the wrong password, so this request does not depend on the
  // account's password.
  ASSERT_EQ(connector(u"falsch"_qs).requestPerson(1002, u"Mayer"_qs, &one), 0);  // without the account
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.first().AD_Vorname, u"Anna");
  EXPECT_EQ(one.first().AD_Geburtsd, QDate(2001, 11, 30));
}

// "Kein Fehler" and "… geschrieben" count as sent; "nicht geschrieben" and an error text give 1,
// and "LOGIN ERROR" gives 4. The XML is always the third value the service receives.
TEST_F(OesvConnectorTest, SendingSucceedsOnlyWhenTheServiceSaysWritten) {
  struct Case {
    const char* name;
    QString answer;
    int result;
  };
  const Case cases[] = {
      {"no error", u"Kein Fehler"_qs, 0},
      {"written", u"Regatta 4711 geschrieben"_qs, 0},
      {"not written", u"Regatta nicht geschrieben"_qs, 1},
      {"an error", u"Fehler: RH_No unbekannt"_qs, 1},
      {"login error", u"LOGIN ERROR"_qs, 4},
  };
  const QString xml = u"<regatten><regatta><RH_No>4711</RH_No></regatta></regatten>"_qs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.setImportAnswer(c.answer);
    EXPECT_EQ(connector().sendRegatta(xml, false), c.result);
    EXPECT_EQ(fake.lastValues(Operation::importregatten).value(2), xml);
  }
  const std::size_t sent = fake.received().size();
  // With the test flag set, an XML lacking a test tag is refused with 1 before any request, as the
  // unchanged count of received requests shows.
  EXPECT_EQ(connector().sendRegatta(xml, true), 1);  // no test tag: not sent
  EXPECT_EQ(fake.received().size(), sent);
}

// An account is checked by fetching the classes, so the last request is getklassen. createOesvUser
// with a refused login gives 4, and the new user's name is the fifth value of setuser.
TEST_F(OesvConnectorTest, AccountsAreCheckedThroughTheClasses) {
  EXPECT_EQ(connector().checkUserCredentials(u"ycw"_qs, QString::fromUtf16(kFakePassword)), 0);
  EXPECT_EQ(connector().checkUserCredentials(u"ycw"_qs, u"falsch"_qs), 4);
  EXPECT_EQ(fake.received().back().operation, Operation::getklassen);
  EXPECT_EQ(connector().createOesvUser(u"neu"_qs, u"falsch"_qs, u"1"_qs, u"1001"_qs), 4);
  EXPECT_EQ(fake.lastValues(Operation::setuser).value(4), u"neu");
}

// ReadRegatten parses text directly: 0 for the fake's calendar with its three regattas, 3 for a
// wrong root, non-XML or cut-off text. Unknown elements are skipped. Root plus 64 nested <a>
// reaches depth 65, beyond the limit of 64, so the whole text is rejected.
TEST(OesvReaders, AnyTextGivesAResultCode) {
  struct Case {
    const char* name;
    QString text;
    int result;
    std::size_t items;
  };
  const Case cases[] = {
      {"document", FakeFederation::calendar(), 0, 3},
      {"wrong root", FakeFederation::classes(false), 3, 0},
      {"no XML", u"LOGIN"_qs, 3, 0},
      {"cut off", FakeFederation::calendar().left(100), 3, 0},
      {"foreign items ignored", u"<Regatten><Other/><Regatta/></Regatten>"_qs, 0, 1},
      {"nested beyond any real answer",
       u"<Regatten>"_qs + u"<a>"_qs.repeated(64) + u"</a>"_qs.repeated(64) + u"<Regatta/></Regatten>"_qs, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Coesv_RegattaListe list;
    EXPECT_EQ(core::ReadRegatten(c.text, list), c.result);
    EXPECT_EQ(list.size(), c.items);
  }
}

}  // namespace
}  // namespace trg::test
