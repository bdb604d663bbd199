// Race exchange files as a finish line writes them: boats named by sail
// number, finishes before the start, "Result" beside "Result-Time", places
// only where the race is scored by place, the codes an import takes, and the
// export of the boats still to finish with the columns its header names.
#include "core/races/finish_taking.h"
#include "core/races/race_exchange.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// The same clock is handed to every import, so the results do not depend on when the test runs.
const QDateTime kClock(QDate(2026, 6, 1), QTime(12, 0, 0));

// A class group starting at 10:00 and a yardstick group five minutes later;
// two boats numbered 12 of different nations.
RegattaBuilder& mixedFleet(RegattaBuilder& regatta) {
  // The third argument offsets G 2's start by five minutes from G 1's 10:00, giving the 10:05
  // start the finish-before-start test relies on. Row 1 of "freigabe" releases both groups for
  // race 1.
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"))
      .group(QStringLiteral("G 2"), QStringLiteral("Yardstick"), QStringLiteral("00:05:00"))
      .set(u"G 1", u"freigabe", 1, 0, QStringLiteral("Y"))
      .set(u"G 2", u"freigabe", 1, 0, QStringLiteral("Y"));
  // GER 12 and AUT 12 share sail 12, so a bare "12" matches two boats, while 7 and 3 are each
  // unique.
  const struct {
    const char* id;
    const char* nation;
    const char* sail;
    const char* groups;
  } boats[] = {{"M 1", "GER", "12", "G 1;"},
               {"M 2", "AUT", "7", "G 1;"},
               {"M 3", "AUT", "12", "G 2;"},
               {"M 4", "ITA", "3", "G 2;"}};
  for (const auto& boat : boats) {
    const QString id = QString::fromLatin1(boat.id);
    regatta.entry(id, QString::fromLatin1(boat.sail), QString::fromLatin1(boat.groups));
    regatta.set(id, u"Nation", 0, 0, QString::fromLatin1(boat.nation));
    regatta.set(id, u"Yardstick", 0, 0, QStringLiteral("100"));
  }
  // Only M 1 gets a helm, boat name and start number, so only its export line fills those columns.
  // The surname is in row 0 and the first name in row 1, and they are exported together as "Anna
  // Huber".
  regatta.set(u"M 1", u"Steuermann", 0, 0, QStringLiteral("Huber"))
      .set(u"M 1", u"Steuermann", 1, 0, QStringLiteral("Anna"))
      .set(u"M 1", u"Bootsname", 0, 0, QStringLiteral("Blitz"))
      .set(u"M 1", u"StartNr", 0, 0, QStringLiteral("5"));
  return regatta;
}

QStringList fileOf(const QString& header, const QStringList& lines) {
  return QStringList{QStringLiteral("#Importcode: TALVO ng V1.00"), header} + lines;
}

// This header has no place column; finishes are read from Result-Time and Result-Day.
const QString kTimeHeader = QStringLiteral("TRGID;Sailno;helmsman;Boatname;Result-Time;Result-Day");

TEST(RaceExchange, TheExportOfBoatsStillToFinishFillsTheColumnsItsHeaderNames) {
  struct Case {
    const char* name;
    bool classOnly;
    UnplacedSort sort;
    QString header;
    QString firstBoat;
  };
  // The sort chooses the column order after TRGID: start number brings Startno forward, and helm
  // brings Boatname forward. The finish columns stay empty because no boat has finished yet.
  const Case cases[] = {
      {"by sail number", false, UnplacedSort::NatSailNumber, kTimeHeader, u"M 1;GER 12;Anna Huber;Blitz;;"_qs},
      {"by start number", false, UnplacedSort::StartNumber, u"TRGID;Startno;Sailno;helmsman;Result-Time;Result-Day"_qs,
       u"M 1;5;GER 12;Anna Huber;;"_qs},
      {"by helm", false, UnplacedSort::Helm, u"TRGID;Boatname;Sailno;helmsman;Result-Time;Result-Day"_qs,
       u"M 1;Blitz;GER 12;Anna Huber;;"_qs},
      {"places", true, UnplacedSort::NatSailNumber, u"TRGID;Sailno;helmsman;Boatname;Result"_qs,
       u"M 1;GER 12;Anna Huber;Blitz;"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    mixedFleet(regatta);
    // With "Klasse" the export has a single Result column for places, instead of Result-Time and
    // Result-Day.
    if (c.classOnly) {
      regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
    }
    const QStringList lines = ExportUnplacedLines(regatta.store(), 1, c.sort);
    EXPECT_TRUE(lines.contains(c.header)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(c.firstBoat)) << lines.join(u'\n').toStdString();
  }
}

TEST(RaceExchange, ALineWithoutIdNamesItsBoatBySailNumber) {
  struct Case {
    const char* sail;
    const char* entry;  // the boat timed; empty when the line is an error
    const char* error;
  };
  // Matching ignores case and the space between nation and number, so "ger12" finds GER 12. A
  // number without a nation is taken only when exactly one boat carries it.
  const Case cases[] = {
      {"GER 12", "M 1", ""},
      {"ger12", "M 1", ""},
      {"AUT 7", "M 2", ""},
      {"7", "M 2", ""},
      {"12", "", "Segelnummer 12 passt auf mehrere Boote: M 1, M 3"},
      {"99", "", "Keine Segelnummer dieser Wettfahrt: 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sail);
    RegattaBuilder regatta(1);
    mixedFleet(regatta);
    TData_RaceFile& store = regatta.store();
    const QByteArray before = store.document().serialize();
    const QStringList lines =
        fileOf(kTimeHeader, {u"M 4;;;;11:00:00;"_qs, u";"_qs + QLatin1String(c.sail) + u";;;11:02:03;"_qs});
    const ExchangeImport import = ImportExchangeLines(store, 1, lines, kClock);
    // An empty entry string marks the cases where the second line must be rejected.
    if (*c.entry == 0) {
      ASSERT_EQ(import.errors.size(), 1);
      EXPECT_EQ(import.errors[0].line, 4);
      EXPECT_EQ(import.errors[0].text(), QString::fromUtf8(c.error));
      // Although the M 4 line is valid, nothing is written when any line fails.
      EXPECT_EQ(store.document().serialize(), before);
      continue;
    }
    EXPECT_TRUE(import.errors.isEmpty());
    // Both the ID line and the sail-number line count as taken.
    EXPECT_EQ(import.taken, 2);
    EXPECT_EQ(store.Getkey(QString::fromLatin1(c.entry), u"Zielzeit", 1, 0), QStringLiteral("11:02:03"));
  }
}

TEST(RaceExchange, AFinishBeforeTheStartIsTakenWithAWarningNamingTheBoatAndBothTimes) {
  RegattaBuilder regatta(1);
  mixedFleet(regatta);
  TData_RaceFile& store = regatta.store();
  // AUT 12 sails in the group that starts at 10:05.
  const ExchangeImport import =
      ImportExchangeLines(store, 1, fileOf(kTimeHeader, {u"M 3;;;;10:03:00;"_qs, u"M 1;;;;10:03:00;"_qs}), kClock);
  EXPECT_TRUE(import.errors.isEmpty());
  EXPECT_EQ(import.taken, 2);
  EXPECT_EQ(store.Getkey(u"M 3", u"Zielzeit", 1, 0), QStringLiteral("10:03:00"));
  ASSERT_EQ(import.messages.size(), 1);
  EXPECT_TRUE(GermanText(import.messages[0])
                  .startsWith(u"AUT 12 (M 3): Achtung: Die Zielzeit 10:03:00 liegt vor dem Start 10:05:00."_qs))
      << GermanText(import.messages[0]).toStdString();
}

TEST(RaceExchange, AnEmptyResultReadsTheResultTimeAndRetIsTakenAsACode) {
  RegattaBuilder regatta(1);
  mixedFleet(regatta);
  TData_RaceFile& store = regatta.store();
  const ExchangeImport import = ImportExchangeLines(
      store, 1,
      fileOf(u"TRGID;Sailno;Result;Result-Time;Result-Day"_qs,
             {u"M 1;;;11:00:00;"_qs, u"M 2;;RET;;"_qs, u"M 3;;DNF;11:00:05;"_qs, u"M 4;;ZFP;11:00:06;"_qs}),
      kClock);
  EXPECT_TRUE(import.errors.isEmpty());
  EXPECT_EQ(import.taken, 3);
  EXPECT_EQ(store.Getkey(u"M 1", u"Zielzeit", 1, 0), QStringLiteral("11:00:00"));
  EXPECT_EQ(store.Getkey(u"M 2", u"Status", 1, 0), QStringLiteral("RET"));
  EXPECT_EQ(store.Getkey(u"M 3", u"Status", 1, 0), QStringLiteral("DNF"));
  // DNF wins over the time given on the same line, which is not stored.
  EXPECT_EQ(store.Getkey(u"M 3", u"Zielzeit", 1, 0), QString());
  // A penalty needs its details: the line is left alone.
  ASSERT_EQ(import.messages.size(), 1);
  EXPECT_TRUE(GermanText(import.messages[0]).startsWith(u"ACHTUNG Status ZFP kann nicht importiert werden!"_qs));
  // RET is among the codes an import accepts.
  EXPECT_TRUE(ExchangeImportCodes().contains(u"RET"_qs));
}

TEST(RaceExchange, PlacesAreTakenWhereTheRaceIsScoredByPlaceAndRefusedWhereItNeedsTimes) {
  struct Case {
    const char* name;
    const char* regattaType;  // "Zentral_TRGTyp"
    const char* pursuit;      // "KanguruhStart" of race 1
    const char* error;        // of line 3; empty: the places are taken
  };
  const Case cases[] = {
      {"a class-only regatta", "Klasse", "", ""},
      {"a pursuit race beside handicap groups", "Mixed", "Y", ""},
      {"a class group among handicap groups", "Mixed", "",
       "Platz 1 angegeben, aber die Gruppe Gruppe G 1 wird in dieser Wettfahrt nach Zielzeit gewertet (M 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    mixedFleet(regatta);
    // The regatta type and the pursuit flag of race 1 decide whether places are accepted.
    regatta.master(u"Zentral_TRGTyp", QString::fromLatin1(c.regattaType));
    regatta.raceMaster(u"KanguruhStart", 1, QString::fromLatin1(c.pursuit));
    TData_RaceFile& store = regatta.store();
    const ExchangeImport import =
        ImportExchangeLines(store, 1, fileOf(u"TRGID;Sailno;Result"_qs, {u"M 2;;1"_qs, u"M 4;;2"_qs}), kClock);
    // A non-empty error text marks the case where places must be refused.
    if (*c.error != 0) {
      // M 4 sits in the yardstick group G 2, which also needs times, so its line fails too and
      // neither place is written.
      ASSERT_EQ(import.errors.size(), 2);  // both lines
      EXPECT_EQ(import.errors[0].line, 3);
      EXPECT_EQ(import.errors[0].text(), QString::fromUtf8(c.error));
      EXPECT_EQ(store.Getkey(u"M 4", u"Zielplatz", 1, 0), QString());
      continue;
    }
    EXPECT_TRUE(import.errors.isEmpty());
    EXPECT_EQ(store.Getkey(u"M 2", u"Zielplatz", 1, 0), QStringLiteral("1"));
    EXPECT_EQ(store.Getkey(u"M 4", u"Zielplatz", 1, 0), QStringLiteral("2"));
  }
}

}  // namespace
}  // namespace trg::core
