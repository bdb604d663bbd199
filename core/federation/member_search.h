// The federation's member search as its window (gui/federation/
// TRG_oesvSucheMitglied) shows it: the search with its messages, the rows
// of the result grid, and what a chosen row hands over to the entry editor
// and the officials: the year of birth only, never the salutation. Also the
// comparison of the entry list's helms with the federation's records
// ("Update Teilnehmer" of gui/federation/TRG_OeSV) and its take-over. A
// club written here is completed by the club look-up
// (core/entries/club_lookup), which the caller runs.
#pragma once

#include "core/federation/oesv_connector.h"
#include "core/store/master_data.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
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
// year of birth and club. The federation's club abbreviation goes into both
// the club abbreviation and the club number, which the club look-up knows
// it by; a changed helm club empties the long club name, so the look-up
// fills the new one. Returns the crew row written (0 for the helm).
int TakeMemberIntoEntry(TData_RaceFile& store, const QString& entryId, const MemberRow& member, bool crew);

// The helm's values the comparison shows, in the grid's order.
enum class MemberField { FirstName, Surname, MemberId, Club, BirthYear };
inline constexpr MemberField kMemberFields[] = {MemberField::FirstName, MemberField::Surname, MemberField::MemberId,
                                                MemberField::Club, MemberField::BirthYear};
using MemberValues = std::array<QString, std::size(kMemberFields)>;
// "Vorname", "Name", "OeSVID", "Club", "Jahrgang".
QString MemberFieldLabel(MemberField field);

// "Steuermann" (1, 0), "Steuermann" (0, 0), "SwissSailingMitgliedsID",
// "Club" and "SteuermannJG" of the entry.
MemberValues HelmValues(const TData_RaceFile& store, QStringView entryId);

// One compared entry and what the federation knows of its helm.
struct MemberComparison {
  QString entryId;
  int result = kOesvOk;                      // of the federation's answer
  std::optional<MemberValues> federation{};  // nullopt without member ID or when not found
  bool kept = false;                         // "alte Daten übernehmen": the entry stays as it is
};

// Asks the federation (getperson, by member ID and surname) for the helm of
// every entry whose member ID reads as a number other than 0.
std::vector<MemberComparison> CompareMembers(COeSVConnector& connector, const TData_RaceFile& store,
                                             const QStringList& entryIds);

// The fields whose federation value is set and differs from the helm's;
// surrounding blanks do not count. A blank federation value never replaces
// the entry's.
std::vector<MemberField> DifferingFields(const MemberValues& helm, const MemberValues& federation);
// What "neu Daten übernehmen" writes into the entry: the differing fields,
// none when the entry is kept or the federation does not know its helm.
std::vector<MemberField> FieldsToTakeOver(const TData_RaceFile& store, const MemberComparison& comparison);

// The list line of a compared entry: "surname, first name" with what was
// found ("keine OeSVID - surname, first name" without a member ID).
QString ComparisonLine(const TData_RaceFile& store, const MemberComparison& comparison);
// The question of "Update Rückfrage": the entry's old and new values of
// every field to take over.
QString TakeOverQuestion(const TData_RaceFile& store, const MemberComparison& comparison);

// Writes the federation's values of `fields` into the entry's helm; a club
// as TakeMemberIntoEntry writes it. Nothing is written for a comparison
// without federation values.
void TakeOverFederationValues(TData_RaceFile& store, const MemberComparison& comparison,
                              const std::vector<MemberField>& fields);

}  // namespace trg::core
