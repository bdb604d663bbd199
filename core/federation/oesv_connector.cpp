// The log texts are the program's long-standing ones ("kontte" included).
#include "core/federation/oesv_connector.h"

#include "core/base/xml_limits.h"
#include "core/net/http_transport.h"

namespace trg::core {
namespace {

// Compared with the whole trimmed answer, so only an answer that is exactly this text counts as a
// login or parameter failure.
constexpr QStringView kLoginError = u"LOGIN ERROR";
constexpr QStringView kParameterError = u"PARAMETER ERROR";

// "nicht geschrieben" holds "geschrieben": the failure words are looked at
// first.
bool isWrittenAnswer(const QString& answer) {
  // E.g. "Daten geschrieben" and "Kein Fehler" pass, while "Daten nicht geschrieben" and "Fehler
  // beim Import" fail; "Kein Fehler" is exempt from the "Fehler" test but not from "nicht".
  const bool kein = answer.contains(u"Kein Fehler", Qt::CaseInsensitive);
  if (answer.contains(u"nicht", Qt::CaseInsensitive) || (answer.contains(u"Fehler", Qt::CaseInsensitive) && !kein)) {
    return false;
  }
  return kein || answer.contains(u"geschrieben", Qt::CaseInsensitive);
}

// The common start of the failure logs, e.g. "OeSV connector: getclubs failed.".
QString notRun(const QString& name) { return QStringLiteral("OeSV connector: ") + name + QStringLiteral(" failed."); }

}  // namespace

COeSVConnector::COeSVConnector(NetworkSettings settings, QString userName, QString passWord, const ErrLogger& log)
    : settings_(std::move(settings)), userName_(std::move(userName)), passWord_(std::move(passWord)), log_(log) {}

// Only an empty FederationUrl is a problem here; the text comes from MissingEndpointText with the
// setting's name.
std::optional<QString> FederationEndpointProblem(const NetworkSettings& settings) {
  if (settings.federationUrl.isEmpty()) {
    return MissingEndpointText(u"FederationUrl");
  }
  return std::nullopt;
}

COeSVConnector::Call COeSVConnector::call(oesv::Operation operation, const QStringList& values) const {
  const QString name = oesv::Binding(operation).name.toString();
  // Checked before any request is built, so an unset address logs and returns a default Call
  // without sending anything.
  if (const auto problem = FederationEndpointProblem(settings_)) {
    log_.log(*problem, LogLevel::Error);
    return {};
  }
  HttpRequest request;
  request.url = settings_.federationUrl;
  // The SOAPAction is sent in double quotes, which OperationOfSoapAction strips again on the
  // receiving side.
  request.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", '"' + oesv::SoapAction(operation) + '"'}};
  request.body = oesv::RequestEnvelope(operation, values);
  // getperson is the only binding whose parameters hold no username and password, so its request
  // is marked as carrying none.
  request.carriesCredentials = operation != oesv::Operation::getperson;
  request.urlSetting = QStringLiteral("FederationUrl");
  const HttpResponse response = SendHttp(request, settings_, log_);
  if (!response.transferred()) {
    log_.log(notRun(name) + u' ' + response.error, LogLevel::Error);
    return {};
  }
  // Read before the status is checked, so a non-200 log carries the envelope's problem, such as a
  // fault's faultstring.
  const oesv::SoapAnswer answer = oesv::ReadResponseEnvelope(operation, response.body);
  if (response.status != 200) {
    log_.log(notRun(name) + QStringLiteral(" HTTP %1 %2").arg(response.status).arg(answer.problem), LogLevel::Error);
    return {};
  }
  // Only an unreadable or fault envelope gives kOesvUnreadable; transport, status and empty-answer
  // cases return the Call's default failure.
  if (!answer.text) {
    log_.log(notRun(name) + u' ' + answer.problem, LogLevel::Error);
    return {std::nullopt, kOesvUnreadable};
  }
  if (answer.text->trimmed().isEmpty()) {
    log_.log(notRun(name), LogLevel::Error);
    return {};
  }
  // The return text is itself an XML document for the list readers, so it is checked against the
  // XML limits before any caller parses it.
  if (const std::optional<XmlLimitFault> fault = CheckXmlLimits(QStringView(*answer.text))) {
    log_.log(notRun(name) + QStringLiteral(" line %1: %2").arg(QString::number(fault->line), fault->text),
             LogLevel::Error);
    return {std::nullopt, kOesvUnreadable};
  }
  return {answer.text};
}

template <class List>
int COeSVConnector::readList(oesv::Operation operation, const QString& name, const QStringList& values, List* list,
                             int (*reader)(const QString&, List&)) const {
  // Emptied first so every failure leaves the list empty; a nullptr list asks for the result code
  // only.
  if (list != nullptr) {
    list->clear();
  }
  const Call result = call(operation, values);
  if (!result.answer) {
    return result.failure;
  }
  if (result.answer->trimmed() == kLoginError) {
    log_.log(notRun(name) + QStringLiteral(" Check the user name and password."), LogLevel::Warning);
    return kOesvLoginError;
  }
  // Only the first 64 characters go into the info log; the whole answer goes to the debug dump.
  log_.log(QStringLiteral("OeSV connector: ") + name + QStringLiteral(" fetched XML: ") + result.answer->left(64),
           LogLevel::Info);
  log_.dump(name, *result.answer, LogLevel::Debug);
  // Read into a local list and moved out only on success, so a reader failure leaves the caller's
  // list empty rather than half filled.
  List read;
  if (reader(*result.answer, read) != kOesvOk) {
    log_.log(notRun(name) + QStringLiteral(" The data fetched cannot be read."), LogLevel::Error);
    return kOesvUnreadable;
  }
  if (list != nullptr) {
    *list = std::move(read);
  }
  return kOesvOk;
}

int COeSVConnector::requestKlassen(Coesv_KlassenListe* list) {
  return readList(oesv::Operation::getklassen, QStringLiteral("getKlassen"), {userName_, passWord_}, list, ReadKlassen);
}

int COeSVConnector::requestYardstick(Coesv_YardStickListe* list) {
  return readList(oesv::Operation::getyardstick, QStringLiteral("getYardStick"), {userName_, passWord_}, list,
                  ReadYardsticks);
}

int COeSVConnector::requestRegatten(QDate from, Coesv_RegattaListe* list) {
  // The first day is sent as yyyy-mm-dd, e.g. 2024-01-01.
  return readList(oesv::Operation::getregatten, QStringLiteral("getRegatten"),
                  {userName_, passWord_, from.toString(Qt::ISODate)}, list, ReadRegatten);
}

int COeSVConnector::requestClubs(Coesv_ClubListe* list) {
  return readList(oesv::Operation::getclubs, QStringLiteral("getClubs"), {userName_, passWord_}, list, ReadClubs);
}

int COeSVConnector::readPersons(oesv::Operation operation, const QStringList& values, Coesv_MitgliedListe* list) const {
  if (list != nullptr) {
    list->clear();
  }
  const QString name = oesv::Binding(operation).name.toString();
  const Call result = call(operation, values);
  if (!result.answer) {
    return result.failure;
  }
  const QString answer = result.answer->trimmed();
  if (answer == kLoginError) {
    log_.log(notRun(name) + QStringLiteral(" Check the user name and password."), LogLevel::Warning);
    return kOesvLoginError;
  }
  // Only the search answer is tested for "PARAMETER ERROR"; for getperson that text goes on to
  // ReadPersonen.
  if (operation == oesv::Operation::searchperson && answer == kParameterError) {
    log_.log(notRun(name) + QStringLiteral(" Check the parameters of the call."), LogLevel::Warning);
    return kOesvParameterError;
  }
  log_.dump(name, *result.answer, LogLevel::Debug);
  Coesv_MitgliedListe read;
  if (ReadPersonen(*result.answer, read) != kOesvOk) {
    log_.log(QStringLiteral("OeSV connector: getPerson: the data fetched cannot be read."), LogLevel::Error);
    return kOesvUnreadable;
  }
  // An empty result is still kOesvOk; only an info line records it.
  if (read.isEmpty()) {
    log_.log(QStringLiteral("OeSV connector: the person search found nobody."), LogLevel::Info);
  }
  if (list != nullptr) {
    *list = std::move(read);
  }
  return kOesvOk;
}

int COeSVConnector::requestPerson(std::int64_t adrId, const QString& nachname, Coesv_MitgliedListe* list) {
  // The address id is sent as decimal text with the surname; no account values are part of this
  // request.
  return readPersons(oesv::Operation::getperson, {QString::number(adrId), nachname}, list);
}

int COeSVConnector::searchPerson(const QString& vorname, const QString& nachname, Coesv_MitgliedListe* list) {
  return readPersons(oesv::Operation::searchperson, {userName_, passWord_, vorname, nachname}, list);
}

int COeSVConnector::sendRegatta(const QString& regattaXml, bool acceptOnlyTest) {
  // A document holding "<test>1</test>" is always sent; without it, acceptOnlyTest refuses with
  // kOesvNoAnswer before any request.
  if (regattaXml.contains(u"<test>1</test>")) {
    log_.log(QStringLiteral("OeSV connector: sending regatta test data."), LogLevel::Info);
  } else if (acceptOnlyTest) {
    log_.log(QStringLiteral("OeSV connector: the test tag is missing."), LogLevel::Error);
    return kOesvNoAnswer;
  }
  // What the service receives: a UTF-8 SOAP envelope whose "xml" string
  // element holds the file's text, escaped once more by the envelope's
  // writer. Unescaped, it is the document as the file holds it: its own
  // "&amp;" and numeric references stay, its umlauts are characters again
  // (the ISO-8859-1 of the file no longer matters once it is text).
  const Call result = call(oesv::Operation::importregatten, {userName_, passWord_, regattaXml});
  if (!result.answer) {
    return result.failure;
  }
  const QString answer = result.answer->trimmed();
  if (answer == kLoginError) {
    log_.log(notRun(QStringLiteral("importRegatten")) + QStringLiteral(" Check the user name and password."),
             LogLevel::Warning);
    return kOesvLoginError;
  }
  // Every answer other than a login error is judged by isWrittenAnswer; its first 64 characters
  // are logged either way.
  if (!isWrittenAnswer(answer)) {
    log_.log(QStringLiteral("OeSV connector: importRegatta failed. Answer: ") + answer.left(64), LogLevel::Error);
    return kOesvNoAnswer;
  }
  log_.log(QStringLiteral("OeSV connector: importRegatta done. Answer: ") + answer.left(64), LogLevel::Info);
  return kOesvOk;
}

int COeSVConnector::checkUserCredentials(const QString& userName, const QString& passWord) const {
  // A temporary connector with the same settings and log but the given account; getklassen with a
  // nullptr list makes its result code the whole check.
  COeSVConnector check(settings_, userName, passWord, log_);
  return check.requestKlassen(nullptr);
}

int COeSVConnector::createOesvUser(const QString& newUserName, const QString& newPassWord, const QString& userId,
                                   const QString& userAdrId) {
  const Call result =
      call(oesv::Operation::setuser, {userName_, passWord_, userId, userAdrId, newUserName, newPassWord});
  // The setuser answer is only logged; a call without an answer logs an empty text.
  log_.log(QStringLiteral("OeSV connector: setUser answered: ") + result.answer.value_or(QString()), LogLevel::Debug);
  // The result is the login check of the new account, so kOesvOk means the new user could fetch
  // the class list.
  const int check = checkUserCredentials(newUserName, newPassWord);
  if (check != kOesvOk) {
    log_.log(QStringLiteral("OeSV connector: setUser done, but the new user cannot log in. User: ") + newUserName +
                 QStringLiteral(" result: ") + QString::number(check),
             LogLevel::Error);
  }
  log_.log(QStringLiteral("OeSV connector: setUser done. User: ") + newUserName, LogLevel::Info);
  return check;
}

}  // namespace trg::core
