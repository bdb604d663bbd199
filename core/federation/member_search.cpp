#include "core/federation/member_search.h"

#include "core/base/locale_service.h"

namespace trg::core {
namespace {

// Crew rows a search may fill; an entry's crew never runs longer.
constexpr int kMaxCrewRows = 99;
constexpr QStringView kSupportAddress = u"support@talvo.at";

bool crewRowEmpty(const TData_RaceFile& store, const QString& entryId, int row) {
  const std::pair<QStringView, int> keys[] = {{u"Vorschoter", 0},       {u"Vorschoter", 3},
                                              {u"VorschoterJG", 0},     {u"CrewAkreditierungen", 0},
                                              {u"VorschoterClubKz", 0}, {u"VorschoterClub", 0}};
  for (const auto& [key, idx2] : keys) {
    if (!store.Getkey(entryId, key, row, idx2).isEmpty()) {
      return false;
    }
  }
  return true;
}

}  // namespace

QString RefusedAccountText(const QString& accountName) {
  return QStringLiteral("OeSV Account ungültig. Bitte melde dich bei ") + kSupportAddress.toString() +
         QStringLiteral("!\n") + accountName;
}

MemberSearchOutcome SearchMembers(COeSVConnector& connector, const FederationAccount& account, const QString& firstName,
                                  const QString& surname) {
  MemberSearchOutcome outcome;
  outcome.result = connector.checkUserCredentials(account.name, account.password);
  if (outcome.result != kOesvOk) {
    outcome.label = outcome.result == kOesvLoginError
                        ? RefusedAccountText(account.name)
                        : QStringLiteral("Fehler beim Zugriff auf die OeSV DB! (%1)").arg(outcome.result);
    return outcome;
  }
  Coesv_MitgliedListe persons;
  outcome.result = connector.searchPerson(firstName.trimmed(), surname.trimmed(), &persons);
  if (outcome.result == kOesvParameterError) {
    outcome.label = QStringLiteral("Suchtext zu kurz, min. 3 Zeichen!");
    return outcome;
  }
  if (outcome.result != kOesvOk) {
    outcome.label = QStringLiteral("Fehler beim Zugriff auf die OeSV DB! (%1)").arg(outcome.result);
    return outcome;
  }
  for (const Coesv_MitgliedDO& person : persons) {
    const bool dated = person.AD_Geburtsd.isValid();
    outcome.rows.push_back({QString::number(person.AD_AdrID), person.AD_Vorname, person.AD_Nachname, person.ADYC_YCKBez,
                            dated ? person.AD_Geburtsd.toString(SystemShortDateFormat()) : QString(),
                            dated ? QString::number(person.AD_Geburtsd.year()) : QString(), person.AD_Anrede,
                            person.MA_Geschlecht});
  }
  outcome.found = !outcome.rows.empty();
  outcome.label =
      outcome.found ? QStringLiteral("OeSV Datensatz gefunden!") : QStringLiteral("OeSV Datensatz nicht gefunden!");
  return outcome;
}

int TakeMemberIntoEntry(TData_RaceFile& store, const QString& entryId, const MemberRow& member, bool crew) {
  if (!crew) {
    store.Setkey(entryId, u"Steuermann", 0, 0, member.surname);
    store.Setkey(entryId, u"Steuermann", 1, 0, member.firstName);
    store.Setkey(entryId, u"SwissSailingMitgliedsID", 0, 0, member.memberId);
    store.Setkey(entryId, u"SteuermannJG", 0, 0, member.birthYear);
    store.Setkey(entryId, u"ClubKz", 0, 0, member.club);
    return 0;
  }
  int row = 1;
  while (row < kMaxCrewRows && !crewRowEmpty(store, entryId, row)) {
    ++row;
  }
  store.Setkey(entryId, u"Vorschoter", row, 0, (member.firstName + u' ' + member.surname).trimmed());
  store.Setkey(entryId, u"Vorschoter", row, 3, member.memberId);
  store.Setkey(entryId, u"VorschoterJG", row, 0, member.birthYear);
  store.Setkey(entryId, u"VorschoterClubKz", row, 0, member.club);
  return row;
}

}  // namespace trg::core
