/*
 * Looks up members in the federation's database through the connector and carries their data into
 * an entry's helm or crew cells. SearchMembers checks the account before it searches and turns
 * each result code into a label. TakeMemberIntoEntry writes the chosen row. For entries already
 * made, CompareMembers fetches each helm's record by member ID. The later helpers then read the
 * helm's cells from the store again on each call, so they see what was written in the meantime.
 * All helm writes go through writeHelmValue, so the club rule holds everywhere.
 */
#include "core/federation/member_search.h"

#include "core/base/locale_service.h"

#include <cstdint>

namespace trg::core {
namespace {

// Crew rows a search may fill; an entry's crew never runs longer.
constexpr int kMaxCrewRows = 99;
constexpr QStringView kSupportAddress = u"support@talvo.at";

// A row counts as taken when any one of these six cells has text. A crew row with only a birth
// year is therefore not reused.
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

QString birthYearOf(const Coesv_MitgliedDO& person) {
  return person.AD_Geburtsd.isValid() ? QString::number(person.AD_Geburtsd.year()) : QString();
}

MemberValues federationValues(const Coesv_MitgliedDO& person) {
  // Same order as HelmValues (first name, surname, member ID, club, birth year), so
  // DifferingFields can compare index by index. An invalid birth date gives an empty year, which
  // DifferingFields then ignores.
  return {person.AD_Vorname, person.AD_Nachname, QString::number(person.AD_AdrID), person.ADYC_YCKBez,
          birthYearOf(person)};
}

// The federation knows a club by its abbreviation; the number field gets
// it too, so that the look-up by number finds the club in the federation's
// club file. The long name of another club would be wrong.
void writeHelmClub(TData_RaceFile& store, QStringView entryId, const QString& club) {
  // Trimmed comparison, so "ABC " and "ABC" count as the same club and keep the long name. Only a
  // real change of abbreviation clears the long name.
  if (club.trimmed() != store.Getkey(entryId, u"ClubKz").trimmed()) {
    store.Setkey(entryId, u"ClubLangname", 0, 0, {});
  }
  store.Setkey(entryId, u"ClubKz", 0, 0, club);
  store.Setkey(entryId, u"Club", 0, 0, club);
}

void writeHelmValue(TData_RaceFile& store, QStringView entryId, MemberField field, const QString& value) {
  switch (field) {
    case MemberField::FirstName:
      store.Setkey(entryId, u"Steuermann", 1, 0, value);
      return;
    case MemberField::Surname:
      store.Setkey(entryId, u"Steuermann", 0, 0, value);
      return;
    case MemberField::MemberId:
      store.Setkey(entryId, u"SwissSailingMitgliedsID", 0, 0, value);
      return;
    case MemberField::Club:
      writeHelmClub(store, entryId, value);
      return;
    case MemberField::BirthYear:
      store.Setkey(entryId, u"SteuermannJG", 0, 0, value);
      return;
  }
}

QString helmName(const MemberValues& helm) {
  return helm[static_cast<std::size_t>(MemberField::Surname)] + QStringLiteral(", ") +
         helm[static_cast<std::size_t>(MemberField::FirstName)];
}

}  // namespace

// The account name follows on a line of its own.
QString RefusedAccountText(const QString& accountName) {
  return QStringLiteral("OeSV Account ungültig. Bitte melde dich bei ") + kSupportAddress.toString() +
         QStringLiteral("!\n") + accountName;
}

MemberSearchOutcome SearchMembers(COeSVConnector& connector, const FederationAccount& account, const QString& firstName,
                                  const QString& surname) {
  MemberSearchOutcome outcome;
  // A login error gets the account text; any other failing code is shown by its number. No search
  // runs until the account is accepted.
  outcome.result = connector.checkUserCredentials(account.name, account.password);
  if (outcome.result != kOesvOk) {
    outcome.label = outcome.result == kOesvLoginError
                        ? RefusedAccountText(account.name)
                        : QStringLiteral("Fehler beim Zugriff auf die OeSV DB! (%1)").arg(outcome.result);
    return outcome;
  }
  Coesv_MitgliedListe persons;
  // Names are trimmed before the search. The parameter error is reported as a search text shorter
  // than three characters.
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
    // The birth date is shown in the system's short date form, and the birth year is kept
    // alongside it for taking over. An invalid date leaves both empty.
    outcome.rows.push_back(
        {QString::number(person.AD_AdrID), person.AD_Vorname, person.AD_Nachname, person.ADYC_YCKBez,
         person.AD_Geburtsd.isValid() ? person.AD_Geburtsd.toString(SystemShortDateFormat()) : QString(),
         birthYearOf(person), person.AD_Anrede, person.MA_Geschlecht});
  }
  outcome.found = !outcome.rows.empty();
  outcome.label =
      outcome.found ? QStringLiteral("OeSV Datensatz gefunden!") : QStringLiteral("OeSV Datensatz nicht gefunden!");
  return outcome;
}

int TakeMemberIntoEntry(TData_RaceFile& store, const QString& entryId, const MemberRow& member, bool crew) {
  if (!crew) {
    // Helm: every one of the five fields is written, empty ones too, so earlier values are
    // replaced. The return value 0 stands for the helm row.
    const MemberValues values{member.firstName, member.surname, member.memberId, member.club, member.birthYear};
    for (const MemberField field : kMemberFields) {
      writeHelmValue(store, entryId, field, values[static_cast<std::size_t>(field)]);
    }
    return 0;
  }
  // Crew rows start at 1. The first row whose cells are all empty is filled; if rows 1 to 98 are
  // all taken, the search stops at 99.
  int row = 1;
  while (row < kMaxCrewRows && !crewRowEmpty(store, entryId, row)) {
    ++row;
  }
  // Trimmed, so a member without a first name is stored as the bare surname.
  store.Setkey(entryId, u"Vorschoter", row, 0, (member.firstName + u' ' + member.surname).trimmed());
  store.Setkey(entryId, u"Vorschoter", row, 3, member.memberId);
  store.Setkey(entryId, u"VorschoterJG", row, 0, member.birthYear);
  store.Setkey(entryId, u"VorschoterClubKz", row, 0, member.club);
  store.Setkey(entryId, u"VorschoterClub", row, 0, member.club);
  return row;
}

QString MemberFieldLabel(MemberField field) {
  switch (field) {
    case MemberField::FirstName:
      return QStringLiteral("Vorname");
    case MemberField::Surname:
      return QStringLiteral("Name");
    case MemberField::MemberId:
      return QStringLiteral("OeSVID");
    case MemberField::Club:
      return QStringLiteral("Club");
    case MemberField::BirthYear:
      return QStringLiteral("Jahrgang");
  }
  // Reached only for a value outside the enum's cases.
  return {};
}

MemberValues HelmValues(const TData_RaceFile& store, QStringView entryId) {
  return {store.Getkey(entryId, u"Steuermann", 1, 0), store.Getkey(entryId, u"Steuermann", 0, 0),
          store.Getkey(entryId, u"SwissSailingMitgliedsID"), store.Getkey(entryId, u"Club"),
          store.Getkey(entryId, u"SteuermannJG")};
}

std::vector<MemberComparison> CompareMembers(COeSVConnector& connector, const TData_RaceFile& store,
                                             const QStringList& entryIds) {
  std::vector<MemberComparison> comparisons;
  for (const QString& id : entryIds) {
    MemberComparison comparison{id};
    const MemberValues helm = HelmValues(store, id);
    // An empty or unreadable member ID parses as 0, and then no request is made. ComparisonLine
    // reports such an entry as having no ID.
    const std::int64_t memberId = helm[static_cast<std::size_t>(MemberField::MemberId)].trimmed().toLongLong();
    if (memberId != 0) {
      Coesv_MitgliedListe persons;
      comparison.result =
          connector.requestPerson(memberId, helm[static_cast<std::size_t>(MemberField::Surname)], &persons);
      if (comparison.result == kOesvOk && !persons.isEmpty()) {
        // Only the first record found is used.
        comparison.federation = federationValues(persons.first());
      }
    }
    comparisons.push_back(std::move(comparison));
  }
  return comparisons;
}

std::vector<MemberField> DifferingFields(const MemberValues& helm, const MemberValues& federation) {
  std::vector<MemberField> fields;
  for (const MemberField field : kMemberFields) {
    const QString wanted = federation[static_cast<std::size_t>(field)].trimmed();
    // Only values the federation actually has count as differences, and the comparison is
    // case-sensitive after trimming. An empty federation birth year never asks to clear the
    // entry's year.
    if (!wanted.isEmpty() && wanted != helm[static_cast<std::size_t>(field)].trimmed()) {
      fields.push_back(field);
    }
  }
  return fields;
}

std::vector<MemberField> FieldsToTakeOver(const TData_RaceFile& store, const MemberComparison& comparison) {
  // A comparison the user chose to keep, or one without a federation record, offers nothing to
  // take over.
  if (comparison.kept || !comparison.federation) {
    return {};
  }
  return DifferingFields(HelmValues(store, comparison.entryId), *comparison.federation);
}

QString ComparisonLine(const TData_RaceFile& store, const MemberComparison& comparison) {
  const MemberValues helm = HelmValues(store, comparison.entryId);
  // The checks run in a fixed order: no ID, access error, no record, kept, equal, differing. For
  // example, a helm whose first name and club differ gives "surname, first name - abweichend:
  // Vorname, Club".
  if (helm[static_cast<std::size_t>(MemberField::MemberId)].trimmed().toLongLong() == 0) {
    return QStringLiteral("keine OeSVID - ") + helmName(helm);
  }
  if (comparison.result != kOesvOk) {
    return helmName(helm) + QStringLiteral(" - Fehler beim Zugriff auf die OeSV DB! (%1)").arg(comparison.result);
  }
  if (!comparison.federation) {
    return helmName(helm) + QStringLiteral(" - OeSV Datensatz nicht gefunden!");
  }
  if (comparison.kept) {
    return helmName(helm) + QStringLiteral(" - alte Daten behalten");
  }
  const std::vector<MemberField> fields = DifferingFields(helm, *comparison.federation);
  if (fields.empty()) {
    return helmName(helm) + QStringLiteral(" - gleich");
  }
  QStringList labels;
  for (const MemberField field : fields) {
    labels.append(MemberFieldLabel(field));
  }
  return helmName(helm) + QStringLiteral(" - abweichend: ") + labels.join(QStringLiteral(", "));
}

QString TakeOverQuestion(const TData_RaceFile& store, const MemberComparison& comparison) {
  const MemberValues helm = HelmValues(store, comparison.entryId);
  QString text = QStringLiteral("Neue OeSV Daten übernehmen für ") + helmName(helm) + u'?';
  // The federation value is read only inside the loop, and FieldsToTakeOver returns fields only
  // when that value exists. Without differences the question has its first line alone.
  for (const MemberField field : FieldsToTakeOver(store, comparison)) {
    const auto at = static_cast<std::size_t>(field);
    text += QStringLiteral("\n") + MemberFieldLabel(field) + QStringLiteral(": ") + helm[at] + QStringLiteral(" -> ") +
            (*comparison.federation)[at];
  }
  return text;
}

void TakeOverFederationValues(TData_RaceFile& store, const MemberComparison& comparison,
                              const std::vector<MemberField>& fields) {
  if (!comparison.federation) {
    return;
  }
  for (const MemberField field : fields) {
    // A club goes through writeHelmClub, so the number field and, on a change, the long name
    // follow the abbreviation.
    writeHelmValue(store, comparison.entryId, field, (*comparison.federation)[static_cast<std::size_t>(field)]);
  }
}

}  // namespace trg::core
