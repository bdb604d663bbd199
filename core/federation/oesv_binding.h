// The federation web service's SOAP 1.1 binding, written down once: the
// operations with their parameters in order, the namespace and SOAPAction,
// and the envelopes. The client (oesv_connector.h) sends and reads with it;
// the tests' fake federation answers with it. An answer is
// <opResponse><return>TEXT</return></opResponse>, TEXT normally an XML
// document held as an escaped string.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace trg::core::oesv {

inline constexpr char16_t kNamespace[] = u"urn:oesvService";
inline constexpr char16_t kEnvelopeNamespace[] = u"http://schemas.xmlsoap.org/soap/envelope/";
// The service address below the federation's web server, the WSDL's
// "soapserverPort" of service "oesvService".
inline constexpr char16_t kServicePath[] = u"/service/soapserver/";

enum class Operation {
  getpersonen,
  getregatten,
  getklassen,
  getyardstick,
  getperson,
  getclubs,
  searchperson,
  setuser,
  importregatten
};

struct OperationBinding {
  Operation operation;
  QStringView name;  // the element and SOAPAction name
  std::span<const QStringView> parameters;
};

std::span<const OperationBinding> Operations();
const OperationBinding& Binding(Operation operation);

// Namespace + "#" + name.
QByteArray SoapAction(Operation operation);
// The operation a SOAPAction header names (quotes allowed); nullopt for any other.
std::optional<Operation> OperationOfSoapAction(QByteArrayView action);

// A request: one element per parameter, the values in parameter order
// (missing values are sent empty).
QByteArray RequestEnvelope(Operation operation, const QStringList& values);
// The parameter values of a request for `operation`, in parameter order
// (an absent one empty); nullopt when it is no such request.
std::optional<QStringList> ReadRequestEnvelope(Operation operation, const QByteArray& envelope);

// An answer holding `text`.
QByteArray ResponseEnvelope(Operation operation, const QString& text);
// A soap:Fault, sent with HTTP status 500.
QByteArray FaultEnvelope(const QString& faultString);

struct SoapAnswer {
  std::optional<QString> text;  // the return text; nullopt when unreadable or a fault
  QString problem;              // why there is no text
};
// The return text of an answer to `operation`, or what was wrong with it
// (a fault names its faultstring).
SoapAnswer ReadResponseEnvelope(Operation operation, const QByteArray& envelope);

}  // namespace trg::core::oesv
