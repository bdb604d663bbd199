/*
 * Stands in for the federation's SOAP service inside the tests. Each request reaches answer() on a
 * server thread: the SOAPAction picks the operation, the envelope gives the parameter values, and
 * the pair is appended to received_. The current scenario then either forces a canned reply or
 * lets the operation answer from the fixed class, yardstick, calendar and person documents.
 * scenario_, importAnswer_ and received_ are shared between that thread and the test, so every
 * access goes through mutex_.
 */
#include "support/fake_federation.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace trg::test {
namespace {

using core::oesv::Operation;

struct Person {
  const char16_t* id;
  const char16_t* anrede;
  const char16_t* vorname;
  const char16_t* nachname;
  const char16_t* birth;
  const char16_t* club;
};

// A surname prefix of "Mayer" hits three rows and "Huber" one, while any other surname hits none,
// so searches can yield several, one or zero persons.
const Person kPersons[] = {
    {u"1001", u"Herr", u"Franz", u"Huber", u"1988-04-12", u"YCW"},
    {u"1002", u"Frau", u"Anna", u"Mayer", u"2001-11-30", u"UYCAS"},
    {u"1003", u"Herr", u"Max", u"Mayer", u"1975-01-02", u"YCW"},
    {u"1004", u"Frau", u"Eva", u"Mayerhofer", u"1999-07-07", u"UYC Wien"},
};

// The first two values must equal kFakeAccount and kFakePassword, in that order; a request with
// fewer than two values fails.
bool accountOk(const QStringList& values) {
  return values.size() >= 2 && values[0] == QString::fromUtf16(kFakeAccount) &&
         values[1] == QString::fromUtf16(kFakePassword);
}

// The texts of the elements named `name` in result file `document`, read as
// the service reads it; nothing when it is no well-formed XML.
std::optional<QStringList> resultTexts(const QString& document, QStringView name) {
  QXmlStreamReader reader(document);
  QStringList texts;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
      // IncludeChildElements joins the text of nested elements, so <a>x<b>y</b></a> gives "xy" for
      // the name "a".
      texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
  // Reading stops at the first error, so a broken document yields nullopt even when some texts
  // were already collected. An empty `name` matches no element, which turns the call into a pure
  // well-formedness check.
  return reader.hasError() ? std::nullopt : std::optional<QStringList>(texts);
}

}  // namespace

// The handler captures this. server_ is the last member, so it is built after and destroyed before
// the mutex and the data the handler touches, and its destructor stops the server thread first.
FakeFederation::FakeFederation(const std::optional<TestCertificate>& certificate)
    : server_([this](const FakeRequest& request) { return answer(request); }, certificate) {}

QString FakeFederation::url() const { return server_.url(QString::fromUtf16(core::oesv::kServicePath)); }

void FakeFederation::setScenario(FederationScenario scenario) {
  const std::lock_guard lock(mutex_);
  scenario_ = scenario;
}

void FakeFederation::setImportAnswer(const QString& answer) {
  const std::lock_guard lock(mutex_);
  importAnswer_ = answer;
}

// Returns a copy, so the caller can read it while requests keep arriving.
std::vector<FakeFederation::Received> FakeFederation::received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

QStringList FakeFederation::lastValues(Operation operation) const {
  const std::lock_guard lock(mutex_);
  // Walks from the newest entry backwards, so the latest request of that operation wins.
  for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
    if (it->operation == operation) {
      return it->values;
    }
  }
  return {};
}

QString FakeFederation::classes(bool upperCaseName) {
  // The chosen name fills both the opening and the closing tag of the class-name element, so the
  // document stays well-formed either way.
  const QString name = upperCaseName ? QStringLiteral("KL_BEZ") : QStringLiteral("KL_Bez");
  QString xml = QStringLiteral("<?xml version=\"1.0\"?><Klassen>");
  // The 470 row carries an empty KL_Oly, next to "1" and "0" in the other rows.
  const char16_t* rows[][3] = {{u"LAS", u"Laser", u"1"}, {u"470", u"470er", u""}, {u"OPT", u"Optimist", u"0"}};
  for (const auto& row : rows) {
    xml += QStringLiteral(
               "<Klasse><KL_KLKBez>%1</KL_KLKBez><%4>%2</%4><KL_LKader>1</KL_LKader><KL_Oly>%3</KL_Oly>"
               "<KL_Crew>1</KL_Crew><KL_Jugend>0</KL_Jugend></Klasse>")
               .arg(QString::fromUtf16(row[0]), QString::fromUtf16(row[1]), QString::fromUtf16(row[2]), name);
  }
  return xml + QStringLiteral("</Klassen>");
}

QString FakeFederation::yardsticks() {
  return QStringLiteral(
      "<?xml version=\"1.0\"?><Klassen>"
      "<Yardstick><YS_Klasse>Laser</YS_Klasse><YS_Tiefwasser>113</YS_Tiefwasser>"
      "<YS_Neusiedlersee>115</YS_Neusiedlersee></Yardstick>"
      "<Yardstick><YS_Klasse>Pirat</YS_Klasse><YS_Tiefwasser>120</YS_Tiefwasser>"
      "<YS_Neusiedlersee>122</YS_Neusiedlersee></Yardstick></Klassen>");
}

QString FakeFederation::calendar() {
  return QStringLiteral(
      "<?xml version=\"1.0\"?><Regatten>"
      "<Regatta><RH_No>4711</RH_No><RH_Bezeichnung>Herbstpreis; Attersee</RH_Bezeichnung><RH_YCKBez>YCW</RH_YCKBez>"
      "<RH_Datvon>2024-09-14</RH_Datvon><RH_Datbis>2024-09-15</RH_Datbis><RH_KLKBez>Laser</RH_KLKBez>"
      "<RH_Type>KR</RH_Type><RH_Freigabeno>1</RH_Freigabeno></Regatta>"
      "<Regatta><RH_No>4712</RH_No><RH_Bezeichnung>Wörthersee Yardstick</RH_Bezeichnung>"
      "<RH_YCKBez>UYC Wien</RH_YCKBez><RH_Datvon>2024-06-01</RH_Datvon><RH_Datbis>2024-06-02</RH_Datbis>"
      "<RH_KLKBez>Yardstick</RH_KLKBez><RH_Type>YST</RH_Type></Regatta>"
      "<Regatta><RH_No>4713</RH_No><RH_Bezeichnung>Frühjahrsregatta</RH_Bezeichnung><RH_YCKBez>YCW</RH_YCKBez>"
      "<RH_Datvon>14.05.2024</RH_Datvon><RH_Datbis>2024-05-15</RH_Datbis><RH_KLKBez>Pirat</RH_KLKBez>"
      "<RH_Type>KR</RH_Type></Regatta></Regatten>");
}

QString FakeFederation::persons(const QString& vorname, const QString& nachname) {
  QString xml = QStringLiteral("<?xml version=\"1.0\"?><Personen>");
  for (const Person& p : kPersons) {
    // Matching is a case-insensitive prefix test after trimming. For example, nachname "mayer"
    // keeps Mayer 1002, Mayer 1003 and Mayerhofer 1004, and adding vorname "an" leaves only 1002.
    // An empty name matches every row.
    if (!QString::fromUtf16(p.nachname).startsWith(nachname.trimmed(), Qt::CaseInsensitive) ||
        !QString::fromUtf16(p.vorname).startsWith(vorname.trimmed(), Qt::CaseInsensitive)) {
      continue;
    }
    xml += QStringLiteral(
               "<Person><AD_AdrID>%1</AD_AdrID><AD_Anrede>%2</AD_Anrede><AD_Nachname>%3</AD_Nachname>"
               "<AD_Vorname>%4</AD_Vorname><AD_LandId>AUT</AD_LandId><AD_Geburtsdatum>%5</AD_Geburtsdatum>"
               "<ADYC_YCKBez>%6</ADYC_YCKBez><YC_Id>7</YC_Id><MA_Geschlecht>M</MA_Geschlecht></Person>")
               .arg(QString::fromUtf16(p.id), QString::fromUtf16(p.anrede), QString::fromUtf16(p.nachname),
                    QString::fromUtf16(p.vorname), QString::fromUtf16(p.birth), QString::fromUtf16(p.club));
  }
  return xml + QStringLiteral("</Personen>");
}

QStringList FakeFederation::lastResultTexts(QStringView name) const {
  // The result file is the third parameter of importregatten. value(2) gives an empty string when
  // no such request or parameter exists, and an unreadable file yields an empty list.
  return resultTexts(lastValues(Operation::importregatten).value(2), name).value_or(QStringList());
}

FakeAnswer FakeFederation::answer(const FakeRequest& request) {
  const std::optional<Operation> operation = core::oesv::OperationOfSoapAction(request.soapAction);
  // Unknown actions and unreadable envelopes are answered with a fault and are never recorded in
  // received_.
  if (!operation) {
    return {500, core::oesv::FaultEnvelope(QStringLiteral("unknown SOAPAction"))};
  }
  const std::optional<QStringList> values = core::oesv::ReadRequestEnvelope(*operation, request.body);
  if (!values) {
    return {500, core::oesv::FaultEnvelope(QStringLiteral("unreadable request"))};
  }
  FederationScenario scenario;
  QString importAnswer;
  {
    // Recording the request and copying the settings happen in one locked step. The rest runs
    // unlocked, so a slow answer does not block the test thread.
    const std::lock_guard lock(mutex_);
    received_.push_back({*operation, *values});
    scenario = scenario_;
    importAnswer = importAnswer_;
  }
  // Every normal answer is HTTP 200 with the return text wrapped in the operation's response
  // envelope; delayMs makes the server wait before replying.
  const auto reply = [&](const QString& text, int delayMs = 0) {
    return FakeAnswer{200, core::oesv::ResponseEnvelope(*operation, text), "text/xml; charset=utf-8", delayMs};
  };
  // The forced scenarios answer before the account check, so they apply even to wrong credentials.
  switch (scenario) {
    case FederationScenario::EmptyAnswer:
      return reply({});
    case FederationScenario::Malformed:
      return reply(QStringLiteral("<Klassen><Klasse>"));
    case FederationScenario::Fault:
      return {500, core::oesv::FaultEnvelope(QStringLiteral("Interner Fehler"))};
    case FederationScenario::Slow:
      return reply(classes(false), 1500);
    case FederationScenario::DeepDocument:
      // Here the nesting is part of the return text handed to ResponseEnvelope.
      return reply(u"<a>"_qs.repeated(100000) + u"</a>"_qs.repeated(100000));
    case FederationScenario::DeepEnvelope: {
      // A placeholder is replaced in the finished envelope bytes, so the nested elements sit
      // directly in the envelope instead of passing through ResponseEnvelope.
      FakeAnswer answer = reply(u"@"_qs);
      answer.body.replace("@", QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000));
      return answer;
    }
    case FederationScenario::Normal:
    case FederationScenario::UpperCaseClassName:
    case FederationScenario::RootWithoutChildren:
      break;
  }
  // getperson is answered without checking the account.
  if (*operation != Operation::getperson && !accountOk(*values)) {
    return reply(QStringLiteral("LOGIN ERROR"));
  }
  const bool bare = scenario == FederationScenario::RootWithoutChildren;
  switch (*operation) {
    case Operation::getklassen:
      return reply(bare ? u"<Klassen/>"_qs : classes(scenario == FederationScenario::UpperCaseClassName));
    case Operation::getyardstick:
      return reply(bare ? u"<Klassen/>"_qs : yardsticks());
    case Operation::getregatten:
      return reply(bare ? u"<Regatten/>"_qs : calendar());
    case Operation::getclubs:
      return reply(QStringLiteral("<Clubs><Club><AD_AdrId>7</AD_AdrId><YC_YCKBez>YCW</YC_YCKBez></Club></Clubs>"));
    case Operation::searchperson: {
      const QString vorname = (*values)[2].trimmed();
      const QString nachname = (*values)[3].trimmed();
      // The service refuses only when both trimmed names are shorter than three characters, for
      // example "Ma" and "Hu". "May" with an empty first name passes.
      if (std::max(vorname.size(), nachname.size()) < 3) {
        return reply(QStringLiteral("PARAMETER ERROR"));
      }
      return reply(bare ? u"<Personen/>"_qs : persons(vorname, nachname));
    }
    case Operation::getperson: {
      QString found = QStringLiteral("<?xml version=\"1.0\"?><Personen>");
      // The second value is a surname prefix and the first a person id. All rows with that surname
      // prefix are built, then the one whose AD_AdrID equals the id is cut out.
      const QString all = persons({}, (*values)[1]);
      const qsizetype at = all.indexOf(QStringLiteral("<AD_AdrID>") + (*values)[0] + QStringLiteral("</AD_AdrID>"));
      if (!bare && at >= 0) {
        const qsizetype start = all.lastIndexOf(u"<Person>", at);
        // The cut runs from the last <Person> before the id to the end of the following </Person>,
        // whose 9 characters are added to the length.
        found += all.mid(start, all.indexOf(u"</Person>", at) + 9 - start);
      }
      return reply(found + QStringLiteral("</Personen>"));
    }
    case Operation::importregatten:
      // Only a well-formed result file gets the configured answer; the empty name makes
      // resultTexts a pure XML check.
      return reply(resultTexts(values->value(2), {}) ? importAnswer : QStringLiteral("Fehler: XML nicht lesbar"));
    case Operation::setuser:
      return reply(QStringLiteral("OK"));
    case Operation::getpersonen:
      return reply(QStringLiteral("<Personen/>"));
  }
  // Reached only for an operation value that none of the cases lists; it gets an empty return
  // text.
  return reply({});
}

}  // namespace trg::test
