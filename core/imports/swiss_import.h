// The Swiss federation's registration file (XML): the regatta's federation
// ID, organising club, race officer and jury, and one entry per
// registration. A new import replaces every entry an earlier one made
// (marked in "YachtImportFromSwissSailingRegattaID"), but only once the new
// file has been read whole. The window is gui/imports/TRG_SwissSailing.
#pragma once

#include "core/imports/imported_entries.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

struct SwissPerson {
  QString surname;
  QString firstName;
  QString club;
  QString memberId;
  QString year;  // the first four characters of the birth date
  bool skipper = false;
};

struct SwissRegistration {
  QString startCategory;
  QString registrationId;
  QString boatClass;
  QString boatName;
  QString nation;
  QString sailNumber;
  QList<SwissPerson> crew;
};

struct SwissFile {
  QString regattaId;  // "SwissSailingRegattaID=" + the federation's ID
  QString club;
  QString raceOfficer;  // "surname, first name [SSNr number]"
  QString jury;         // each member as " surname, first name [SSNr number]", joined by ","
  QList<SwissRegistration> registrations;
};

struct SwissRead {
  SwissFile file;
  std::optional<ImportError> error;
};
// A file that is no XML document (the error names line and column), one
// nested or with attributes beyond what any real file holds
// (core/base/xml_limits), or one without "regatta" or "anmeldungen" or
// without a registration, is an error. Other missing elements read as empty.
SwissRead ReadSwissXml(const QString& fileName, const QByteArray& bytes);
// The same for a file; a missing or unreadable one is an error.
SwissRead ReadSwissFile(const QString& path);

// The question asked when an earlier import is stored; nothing otherwise.
std::optional<QString> SwissEarlierImportQuestion(const TData_RaceFile& store);
// The log line when the earlier import is kept.
QString SwissKeptMessage();

// Deletes the earlier import's entries (when `replaceEarlier`; without it the
// store must hold no earlier import) and imports the file; returns the log.
QStringList ImportSwiss(TData_RaceFile& store, const SwissFile& file, bool replaceEarlier);

}  // namespace trg::core
