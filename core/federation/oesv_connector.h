// COeSVConnector: the client of the federation's web service. Each call is
// one SOAP request over the transfer (http_transport.h) to the
// "FederationUrl" of the Network settings and returns a result code of
// oesv_data.h; a failed transfer is result 1 with its reason logged. No
// exception leaves it. The account goes in the request body, never in a
// log line.
#pragma once

#include "core/federation/oesv_binding.h"
#include "core/federation/oesv_data.h"
#include "core/net/err_logger.h"
#include "core/net/network_settings.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace trg::core {

class COeSVConnector {
 public:
  COeSVConnector(NetworkSettings settings, QString userName, QString passWord, const ErrLogger& log);

  // The reading operations clear the list (when given) and fill it; without
  // a list the answer is only checked.
  int requestKlassen(Coesv_KlassenListe* list);
  int requestYardstick(Coesv_YardStickListe* list);
  // The regattas from `from` on; the date goes as yyyy-mm-dd.
  int requestRegatten(QDate from, Coesv_RegattaListe* list);
  int requestClubs(Coesv_ClubListe* list);
  // The member `adrId` with that surname; asks without the account.
  int requestPerson(std::int64_t adrId, const QString& nachname, Coesv_MitgliedListe* list);
  // Members by first name and surname; 5 when the service finds the text too short.
  int searchPerson(const QString& vorname, const QString& nachname, Coesv_MitgliedListe* list);
  // Sends a federation result file. 0 when the service answers that it was
  // written; 1 when it names a failure, or (with `acceptOnlyTest`) when the
  // file carries no "<test>1</test>" and is not sent.
  int sendRegatta(const QString& regattaXml, bool acceptOnlyTest);
  // Creates an account and checks it.
  int createOesvUser(const QString& newUserName, const QString& newPassWord, const QString& userId,
                     const QString& userAdrId);
  // 0 when the service accepts the account (it reads the classes with it).
  int checkUserCredentials(const QString& userName, const QString& passWord) const;

  const QString& userName() const { return userName_; }

 private:
  struct Call {
    std::optional<QString> answer;  // the return text; nullopt when the call failed
    int failure = kOesvNoAnswer;    // the result when it failed
  };
  Call call(oesv::Operation operation, const QStringList& values) const;
  template <class List>
  int readList(oesv::Operation operation, const QString& name, const QStringList& values, List* list,
               int (*reader)(const QString&, List&)) const;
  int readPersons(oesv::Operation operation, const QStringList& values, Coesv_MitgliedListe* list) const;

  NetworkSettings settings_;
  QString userName_;
  QString passWord_;
  const ErrLogger& log_;
};

// The message of a federation command whose endpoint is not set; nullopt
// when "FederationUrl" holds an address.
std::optional<QString> FederationEndpointProblem(const NetworkSettings& settings);

}  // namespace trg::core
