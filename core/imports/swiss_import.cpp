// Read with Qt's DOM in the encoding the document declares. Element names
// are matched exactly; the names of the document element, of a registration
// and of a person are not looked at, only their position.
#include "core/imports/swiss_import.h"

#include "core/base/xml_limits.h"
#include "core/store/master_data.h"

#include <QDomDocument>
#include <QDomElement>

namespace trg::core {
namespace {

// A missing element reads as "", because firstChildElement then gives a null element whose text()
// is empty. When several children share the name, only the first counts.
QString childText(const QDomElement& parent, const QString& name) { return parent.firstChildElement(name).text(); }

// Every element child in document order, whatever its name. A null parent gives an empty list.
QList<QDomElement> childElements(const QDomElement& parent) {
  QList<QDomElement> children;
  for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
    children.append(child);
  }
  return children;
}

// Missing parts stay empty, so an absent element still gives ", [SSNr ]".
QString official(const QDomElement& person) {
  return childText(person, QStringLiteral("nachname")) + u", "_qs + childText(person, QStringLiteral("vorname")) +
         u" [SSNr "_qs + childText(person, QStringLiteral("swisssailingnr")) + u']';
}

// A birth date "1987-05-02" gives the year "1987". Only the exact text "true" marks the skipper.
SwissPerson personOf(const QDomElement& element) {
  return {childText(element, QStringLiteral("nachname")),
          childText(element, QStringLiteral("vorname")),
          childText(element, QStringLiteral("club")),
          childText(element, QStringLiteral("swisssailingnr")),
          childText(element, QStringLiteral("geburtsdatum")).left(4),
          childText(element, QStringLiteral("skipper")) == u"true"};
}

// Every entry this import makes carries this key, and ImportSwiss deletes exactly the entries
// where it is filled.
const QString kMarkKey = QStringLiteral("YachtImportFromSwissSailingRegattaID");
// The master-data key that holds the stored import's regatta ID; SwissEarlierImportQuestion asks
// about it when it is filled.
const QString kRegattaIdKey = QStringLiteral("swissSailingRegattaID");

// Always makes a new entry, without matching entries already stored. n is the registration's
// 1-based number and is used only in the log.
void importRegistration(TData_RaceFile& store, const SwissFile& file, const SwissRegistration& registration, int n,
                        QStringList& log) {
  const QString id = store.NewMeldungID();
  const auto put = [&](const char16_t* key, int idx1, const QString& value) { store.Setkey(id, key, idx1, 0, value); };
  // This mark is always filled, because regattaId carries its prefix even when the file's
  // regattaID is empty. That keeps the entry deletable by a later replacing import.
  put(u"YachtImportFromSwissSailingRegattaID", 0, file.regattaId);
  log.append(QStringLiteral("Meldung %1:").arg(n));
  // The start category only goes to the log; it is not stored.
  if (!registration.startCategory.trimmed().isEmpty()) {
    log.append(u"Startkat     ="_qs + registration.startCategory.trimmed() +
               u" z.Zt. nicht weiterverwendet in TalvoNG!"_qs);
  }
  log.append(u"Registr.ID   ="_qs + registration.registrationId);
  put(u"CrewAkreditierungen", 0, registration.registrationId);
  log.append(u"Bootsklasse     ="_qs + registration.boatClass);
  put(u"Bootsklasse", 0, registration.boatClass);
  log.append(u"Bootsname    ="_qs + registration.boatName);
  put(u"Bootsname", 0, registration.boatName);
  log.append(u"Landeszeichen="_qs + registration.nation);
  put(u"Nation", 0, registration.nation);
  log.append(u"Segelnummer  ="_qs + registration.sailNumber);
  put(u"SegelNr", 0, registration.sailNumber);
  bool skipperSeen = false;
  int crew = 0;
  // The skipper takes no crew slot. Crew members are numbered 1, 2, … in file order among the
  // non-skippers, so A, skipper B, C puts A at "Vorschoter" 1 and C at 2.
  for (const SwissPerson& person : registration.crew) {
    const QString who = person.surname + u"; "_qs + person.club + u"; "_qs + person.memberId;
    if (person.skipper) {
      log.append(QStringLiteral("Skipper (für Meldung %1) = ").arg(n) + who);
      put(u"Steuermann", 0, person.surname);
      put(u"Steuermann", 1, person.firstName);
      put(u"ClubKz", 0, person.club);
      put(u"SwissSailingMitgliedsID", 0, person.memberId);
      put(u"SteuermannJG", 0, person.year);
      // A second skipper overwrites the first one's helm values; only the log records the
      // conflict.
      if (skipperSeen) {
        log.append(QStringLiteral("Error in XML: Mehr als ein Skipper angegeben für Meldung %1.").arg(n));
      }
      skipperSeen = true;
      continue;
    }
    ++crew;
    log.append(QStringLiteral("Crew-Mitglied %1 (für Meldung %2) = ").arg(crew).arg(n) + who);
    // The crew name is a single value, "first name surname", while the helm keeps surname and
    // first name apart at idx1 0 and 1.
    put(u"Vorschoter", crew, (person.firstName + u' ' + person.surname).trimmed());
    put(u"VorschoterClubKz", crew, person.club);
    put(u"SwissSailingMitgliedsID", crew, person.memberId);
    put(u"VorschoterJG", crew, person.year);
  }
}

}  // namespace

SwissRead ReadSwissXml(const QString& fileName, const QByteArray& bytes) {
  // The limits are checked on the raw bytes before the DOM is built, so a document beyond them is
  // never parsed.
  if (const std::optional<XmlLimitFault> fault = CheckXmlLimits(bytes)) {
    return {{}, ImportError{fileName, fault->line, fault->text}};
  }
  QDomDocument document;
  QString message;
  int line = 0;
  int column = 0;
  if (!document.setContent(bytes, &message, &line, &column)) {
    return {{}, ImportError{fileName, line, QStringLiteral("column %1: %2").arg(column).arg(message)}};
  }
  const QDomElement root = document.documentElement();
  const QDomElement regatta = root.firstChildElement(QStringLiteral("regatta"));
  const QDomElement registrations = root.firstChildElement(QStringLiteral("anmeldungen"));
  // The elements are checked in this order, so a file lacking both reports "regatta".
  for (const auto& [element, name] : {std::pair{regatta, u"regatta"}, std::pair{registrations, u"anmeldungen"}}) {
    if (element.isNull()) {
      return {{}, ImportError{fileName, 0, QStringLiteral("no element \"%1\"").arg(QStringView(name))}};
    }
  }
  SwissRead read;
  SwissFile& file = read.file;
  // Kept with its "SwissSailingRegattaID=" prefix, which is how both the master data and every
  // entry's mark hold it.
  file.regattaId = u"SwissSailingRegattaID="_qs + childText(regatta, QStringLiteral("regattaID"));
  file.club = childText(regatta, QStringLiteral("club"));
  file.raceOfficer = official(regatta.firstChildElement(QStringLiteral("wettfahrtleiter")));
  const QList<QDomElement> jury = childElements(regatta.firstChildElement(QStringLiteral("jury")));
  // Two members give " M, A [SSNr 1], N, B [SSNr 2]": a blank before each member and a comma
  // between members.
  for (qsizetype i = 0; i < jury.size(); ++i) {
    file.jury += (i > 0 ? u","_qs : QString()) + u' ' + official(jury[i]);
  }
  for (const QDomElement& element : childElements(registrations)) {
    SwissRegistration registration{childText(element, QStringLiteral("startkategorie")),
                                   childText(element, QStringLiteral("registrationid")),
                                   childText(element, QStringLiteral("bootstyp")),
                                   childText(element, QStringLiteral("bootsname")),
                                   childText(element, QStringLiteral("landeszeichen")),
                                   childText(element, QStringLiteral("segelnummer")),
                                   {}};
    for (const QDomElement& person : childElements(element.firstChildElement(QStringLiteral("crew")))) {
      registration.crew.append(personOf(person));
    }
    file.registrations.append(registration);
  }
  // An error drops the whole read, so ImportSwiss never receives part of a file.
  if (file.registrations.isEmpty()) {
    return {{}, ImportError{fileName, 0, QStringLiteral("no entries: \"anmeldungen\" holds no registration")}};
  }
  return read;
}

// ReadImportBytes applies the size limit before the XML is looked at.
SwissRead ReadSwissFile(const QString& path) {
  const ImportBytes read = ReadImportBytes(path);
  if (read.error) {
    return {{}, read.error};
  }
  return ReadSwissXml(path, read.bytes);
}

std::optional<QString> SwissEarlierImportQuestion(const TData_RaceFile& store) {
  const QString earlier = store.Getkey(kMasterDataSection, kRegattaIdKey);
  if (earlier.isEmpty()) {
    return std::nullopt;
  }
  // The stored ID appears with its prefix, and "\r" splits the question into two lines.
  return u"Import \""_qs + earlier +
         u"\" existiert!\rAlle Daten des alten Imports löschen und mit neuem Import fortfahren?"_qs;
}

QString SwissKeptMessage() { return QStringLiteral("Alter Import bleibt erhalten. Nichts getan."); }

QStringList ImportSwiss(TData_RaceFile& store, const SwissFile& file, bool replaceEarlier) {
  QStringList log;
  // The stored regatta ID is cleared before the marked entries are deleted. Entries made by hand
  // or by other imports carry no mark and stay.
  if (replaceEarlier) {
    log.append(QStringLiteral("Daten aus altem Import werden gelöscht."));
    store.Setkey(kMasterDataSection, kRegattaIdKey, 0, 0, QString());
    for (const QString& id : store.document().sectionNames(u"M ")) {
      if (!store.Getkey(id, kMarkKey).isEmpty()) {
        store.DeleteID(id);
      }
    }
  }
  log.append(QStringLiteral("Importiere neue Daten:"));
  log.append(file.regattaId);
  // The new ID, club, race officer and jury overwrite the master data whether or not an earlier
  // import was replaced.
  store.Setkey(kMasterDataSection, kRegattaIdKey, 0, 0, file.regattaId);
  log.append(u"Regatta-Club: "_qs + file.club);
  store.Setkey(kMasterDataSection, u"yachtclub", 0, 0, file.club);
  store.Setkey(kMasterDataSection, u"wettfahrtleiter", 0, 0, file.raceOfficer);
  log.append(u"Wettfahrtleiter      ="_qs + file.raceOfficer);
  store.Setkey(kMasterDataSection, u"schiedsgericht", 0, 0, file.jury);
  log.append(u"Jury                 ="_qs + file.jury);
  log.append(QStringLiteral("Lese %1 Anmeldungen.").arg(file.registrations.size()));
  for (qsizetype n = 0; n < file.registrations.size(); ++n) {
    importRegistration(store, file, file.registrations[n], static_cast<int>(n + 1), log);
  }
  return log;
}

}  // namespace trg::core
