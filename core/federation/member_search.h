// The federation's member search as its window (gui/federation/
// TRG_oesvSucheMitglied) shows it: the search with its messages, the rows
// of the result grid, and what a chosen row hands over to the entry editor
// and the officials: the year of birth only, never the salutation.
#pragma once

#include "core/federation/oesv_connector.h"
#include "core/store/master_data.h"
#include "core/store/race_file.h"

#include <QString>

#include <vector>

namespace trg::core {

struct MemberRow {
  QString memberId;  // "AD_AdrID"
  QString firstName;
  QString surname;
  QString club;       // "ADYC_YCKBez"
  QString birthDate;  // the system's short form
  QString birthYear;  // empty without a birth date
  QString salutation;
  QString gender;
};

struct MemberSearchOutcome {
  int result = kOesvOk;
  QString label;       // the message under the search
  bool found = false;  // shown in green, else red
  std::vector<MemberRow> rows;
};

// Searches with the connector's account (checked first). A refused account
// gives result 4 and the account message, without the password.
MemberSearchOutcome SearchMembers(COeSVConnector& connector, const FederationAccount& account, const QString& firstName,
                                  const QString& surname);

// "OeSV Account ungültig. Bitte melde dich bei <support>!" and the account
// name: what a refused account shows.
QString RefusedAccountText(const QString& accountName);

// Puts a chosen member into an entry: for the helm surname, first name,
// member ID, year of birth and club; for the crew ("hinzufügen") the first
// crew row whose values are all empty gets "first name surname", member ID,
// year of birth and club. Returns the crew row written (0 for the helm).
int TakeMemberIntoEntry(TData_RaceFile& store, const QString& entryId, const MemberRow& member, bool crew);

}  // namespace trg::core
