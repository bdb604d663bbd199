// Envelopes are written with QXmlStreamWriter, which escapes the values, and
// read with QXmlStreamReader by local names, so that any prefix the other
// side chooses for a namespace is accepted.
#include "core/federation/oesv_binding.h"

#include "core/base/xml_limits.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>

namespace trg::core::oesv {
namespace {

// Each list gives a request's parameter elements in the order the values are passed to
// RequestEnvelope and returned by ReadRequestEnvelope; the names are the element names on the
// wire, so their spelling, "passwort" in setuser and importregatten included, must match the
// service.
constexpr std::array<QStringView, 4> kGetPersonen{u"username", u"password", u"date", u"packages"};
constexpr std::array<QStringView, 3> kGetRegatten{u"username", u"password", u"date"};
constexpr std::array<QStringView, 2> kAccount{u"username", u"password"};
constexpr std::array<QStringView, 2> kGetPerson{u"adrid", u"nachname"};
constexpr std::array<QStringView, 4> kSearchPerson{u"username", u"password", u"vorname", u"nachname"};
constexpr std::array<QStringView, 6> kSetUser{u"username",  u"passwort",     u"userid",
                                              u"useradrid", u"userusername", u"userpassword"};
constexpr std::array<QStringView, 3> kImportRegatten{u"username", u"passwort", u"xml"};

// One entry per Operation value; Binding dereferences its match unchecked, so a new enumerator
// needs its entry here too.
const OperationBinding kOperations[] = {
    {Operation::getpersonen, u"getpersonen", kGetPersonen},
    {Operation::getregatten, u"getregatten", kGetRegatten},
    {Operation::getklassen, u"getklassen", kAccount},
    {Operation::getyardstick, u"getyardstick", kAccount},
    {Operation::getperson, u"getperson", kGetPerson},
    {Operation::getclubs, u"getclubs", kAccount},
    {Operation::searchperson, u"searchperson", kSearchPerson},
    {Operation::setuser, u"setuser", kSetUser},
    {Operation::importregatten, u"importregatten", kImportRegatten},
};

// The answer element's name, e.g. "getclubsResponse" for getclubs.
QString responseName(Operation operation) { return Binding(operation).name.toString() + QStringLiteral("Response"); }

// Writes an envelope whose body holds what `body` writes.
template <class Body>
QByteArray envelope(const Body& body) {
  // The writer fills `bytes` directly; both namespaces are declared on the Envelope element with
  // the fixed prefixes "soap" and "oesv", which is what lets the faultcode text "soap:Server"
  // resolve.
  QByteArray bytes;
  QXmlStreamWriter writer(&bytes);
  writer.writeStartDocument();
  writer.writeNamespace(QString::fromUtf16(kEnvelopeNamespace), QStringLiteral("soap"));
  writer.writeNamespace(QString::fromUtf16(kNamespace), QStringLiteral("oesv"));
  writer.writeStartElement(QString::fromUtf16(kEnvelopeNamespace), QStringLiteral("Envelope"));
  writer.writeStartElement(QString::fromUtf16(kEnvelopeNamespace), QStringLiteral("Body"));
  body(writer);
  writer.writeEndElement();
  writer.writeEndElement();
  writer.writeEndDocument();
  return bytes;
}

// Moves the reader to the next start element named `name` inside the body;
// false at the end or on an error.
bool findElement(QXmlStreamReader& reader, QStringView name) {
  // Compares local names only and scans everything after the reader's position; a read error ends
  // the loop because atEnd then turns true.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == name) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::span<const OperationBinding> Operations() { return kOperations; }

const OperationBinding& Binding(Operation operation) {
  return *std::find_if(std::begin(kOperations), std::end(kOperations),
                       [&](const OperationBinding& b) { return b.operation == operation; });
}

QByteArray SoapAction(Operation operation) {
  // For getclubs this gives "urn:oesvService#getclubs"; the connector wraps it in quotes for the
  // header.
  return (QString::fromUtf16(kNamespace) + u'#' + Binding(operation).name.toString()).toUtf8();
}

std::optional<Operation> OperationOfSoapAction(QByteArrayView action) {
  // Every double quote is dropped, so the quoted and the bare form of a SOAPAction both map to the
  // same operation; any other text gives nullopt.
  QByteArray bare = action.toByteArray();
  bare.replace('"', QByteArray());
  for (const OperationBinding& binding : kOperations) {
    if (bare == SoapAction(binding.operation)) {
      return binding.operation;
    }
  }
  return std::nullopt;
}

QByteArray RequestEnvelope(Operation operation, const QStringList& values) {
  const OperationBinding& binding = Binding(operation);
  return envelope([&](QXmlStreamWriter& writer) {
    writer.writeStartElement(QString::fromUtf16(kNamespace), binding.name.toString());
    // The loop runs over the binding's parameters, not the values: surplus values are dropped,
    // missing ones become empty elements, and the parameter elements carry no namespace.
    for (std::size_t i = 0; i < binding.parameters.size(); ++i) {
      writer.writeTextElement(binding.parameters[i].toString(), static_cast<qsizetype>(i) < values.size()
                                                                    ? values[static_cast<qsizetype>(i)]
                                                                    : QString());
    }
    writer.writeEndElement();
  });
}

std::optional<QStringList> ReadRequestEnvelope(Operation operation, const QByteArray& envelope) {
  const OperationBinding& binding = Binding(operation);
  // The XML limits are checked before the document is parsed; any limit fault rejects the request.
  if (CheckXmlLimits(envelope)) {
    return std::nullopt;
  }
  QXmlStreamReader reader(envelope);
  if (!findElement(reader, binding.name)) {
    return std::nullopt;
  }
  // Pre-sized with empty strings, so an absent parameter reads as empty; readNextStartElement
  // walks the operation element's children, an unknown child is read and dropped, and a repeated
  // one overwrites the earlier value.
  QStringList values(static_cast<qsizetype>(binding.parameters.size()));
  while (reader.readNextStartElement()) {
    const auto parameter = std::find(binding.parameters.begin(), binding.parameters.end(), reader.name());
    // IncludeChildElements collects the text of nested markup instead of raising an error.
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (parameter != binding.parameters.end()) {
      values[parameter - binding.parameters.begin()] = text;
    }
  }
  // A parse error anywhere among the children rejects the whole request rather than returning
  // partial values.
  if (reader.hasError()) {
    return std::nullopt;
  }
  return values;
}

QByteArray ResponseEnvelope(Operation operation, const QString& text) {
  return envelope([&](QXmlStreamWriter& writer) {
    writer.writeStartElement(QString::fromUtf16(kNamespace), responseName(operation));
    // Written without a namespace; ReadResponseEnvelope matches it by local name only.
    writer.writeTextElement(QStringLiteral("return"), text);
    writer.writeEndElement();
  });
}

QByteArray FaultEnvelope(const QString& faultString) {
  return envelope([&](QXmlStreamWriter& writer) {
    writer.writeStartElement(QString::fromUtf16(kEnvelopeNamespace), QStringLiteral("Fault"));
    // Fault sits in the envelope namespace while faultcode and faultstring are unqualified; the
    // code is always soap:Server.
    writer.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:Server"));
    writer.writeTextElement(QStringLiteral("faultstring"), faultString);
    writer.writeEndElement();
  });
}

SoapAnswer ReadResponseEnvelope(Operation operation, const QByteArray& envelope) {
  // A limit fault is reported with its line before any parsing is done.
  if (const std::optional<XmlLimitFault> fault = CheckXmlLimits(envelope)) {
    return {std::nullopt,
            QStringLiteral("no SOAP answer (line %1: %2)").arg(QString::number(fault->line), fault->text)};
  }
  QXmlStreamReader reader(envelope);
  const QString response = responseName(operation);
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) {
      continue;
    }
    // A Fault met before the response element wins; its faultstring, when found, is appended after
    // "soap:Fault: ".
    if (reader.name() == u"Fault") {
      return {std::nullopt, findElement(reader, u"faultstring")
                                ? QStringLiteral("soap:Fault: ") + reader.readElementText()
                                : QStringLiteral("soap:Fault")};
    }
    if (reader.name() == response) {
      // The response's first child must be return; anything else, or no child, gives e.g.
      // "getclubsResponse holds no return".
      if (!reader.readNextStartElement() || reader.name() != u"return") {
        return {std::nullopt, QStringLiteral("%1 holds no return").arg(response)};
      }
      const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
      if (reader.hasError()) {
        // A parse error leaves the loop so the final message names the reader's error instead of
        // returning partial text.
        break;
      }
      return {text, {}};
    }
  }
  // Reached when the document ends or fails without either a Fault or the response element.
  return {std::nullopt, reader.hasError() ? QStringLiteral("no SOAP answer (%1)").arg(reader.errorString())
                                          : QStringLiteral("no %1 in the SOAP answer").arg(response)};
}

}  // namespace trg::core::oesv
