// The Swiss federation's registration file, and entries copied from other
// regatta files.
#include "core/imports/regatta_copy.h"
#include "core/imports/swiss_import.h"

#include "core/store/master_data.h"
#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// The export has a regatta ID, a club whose name contains ü, a race officer and a jury of two. It
// is returned as UTF-8 bytes, which is how the reader gets it.
QByteArray swissFile(const QString& regattaId, const QString& registrations) {
  return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<export><regatta><regattaID>"_qs + regattaId +
          u"</regattaID><club>Z\u00fcrcher YC</club>"
          "<wettfahrtleiter><nachname>Keller</nachname><vorname>Urs</vorname><swisssailingnr>9</swisssailingnr></"
          "wettfahrtleiter>"
          "<jury><p><nachname>A</nachname><vorname>B</vorname><swisssailingnr>1</swisssailingnr></p>"
          "<p><nachname>C</nachname><vorname>D</vorname><swisssailingnr>2</swisssailingnr></p></jury></regatta>"
          "<anmeldungen>"_qs +
          registrations + u"</anmeldungen></export>"_qs)
      .toUtf8();
}

// One registration has a start category with blanks around it and three crew members. Two of the
// members are marked as skipper, and the third has no club, number or birth date.
const QString kRegistration =
    u"<a><startkategorie> Open </startkategorie><registrationid>R1</registrationid><bootstyp>Laser</bootstyp>"
    "<bootsname>Blitz</bootsname><landeszeichen>SUI</landeszeichen><segelnummer>42</segelnummer><crew>"
    "<p><nachname>Muster</nachname><vorname>Max</vorname><club>ZYC</club><swisssailingnr>11</swisssailingnr>"
    "<geburtsdatum>1985-04-12</geburtsdatum><skipper>true</skipper></p>"
    "<p><nachname>Frei</nachname><vorname>Eva</vorname><club>TYC</club><swisssailingnr>12</swisssailingnr>"
    "<geburtsdatum>1990-01-01</geburtsdatum><skipper>false</skipper></p>"
    "<p><nachname>Zweit</nachname><vorname>Ida</vorname><skipper>true</skipper></p>"
    "</crew></a>"_qs;

TEST(SwissImport, RegistrationsBecomeEntriesWithTheLog) {
  const SwissRead read = ReadSwissXml(u"s.xml"_qs, swissFile(u"77"_qs, kRegistration));
  ASSERT_FALSE(read.error.has_value());
  // Each jury member is written as "surname, first name [SSNr n]", and the members are joined by
  // ", ". The result starts with a blank.
  EXPECT_EQ(read.file.jury, u" A, B [SSNr 1], C, D [SSNr 2]"_qs);
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  // False means that no earlier import is deleted first. The returned log lists what was read and
  // what went wrong.
  const QStringList log = ImportSwiss(store, read.file, false);
  // The first six log lines are fixed: the heading, the regatta ID, the club, the race officer,
  // the jury, and the count of registrations.
  EXPECT_EQ(log.mid(0, 6),
            (QStringList{u"Importiere neue Daten:"_qs, u"SwissSailingRegattaID=77"_qs, u"Regatta-Club: Zürcher YC"_qs,
                         u"Wettfahrtleiter      =Keller, Urs [SSNr 9]"_qs,
                         u"Jury                 = A, B [SSNr 1], C, D [SSNr 2]"_qs, u"Lese 1 Anmeldungen."_qs}));
  // The start category is logged without its blanks as "Open", and it is not stored.
  EXPECT_TRUE(log.contains(u"Startkat     =Open z.Zt. nicht weiterverwendet in TalvoNG!"_qs));
  // The crew member who is not a skipper becomes crew member 1 and is logged as surname, club and
  // number.
  EXPECT_TRUE(log.contains(u"Crew-Mitglied 1 (für Meldung 1) = Frei; TYC; 12"_qs));
  // A second skipper ends the log with an error, yet the entry is still written. Its helm is the
  // later skipper, Zweit, and not Muster.
  EXPECT_EQ(log.last(), u"Error in XML: Mehr als ein Skipper angegeben für Meldung 1."_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann"), u"Zweit"_qs);
  // The crew name is written first name first. The year of birth, 1990, is taken from the date
  // 1990-01-01.
  EXPECT_EQ(store.Getkey(u"M 1", u"Vorschoter", 1, 0), u"Eva Frei"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterJG", 1, 0), u"1990"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"CrewAkreditierungen"), u"R1"_qs);
  // The master data keeps the whole string "SwissSailingRegattaID=77". The question in the next
  // test quotes this string.
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"swissSailingRegattaID"), u"SwissSailingRegattaID=77"_qs);
}

TEST(SwissImport, ANewImportReplacesTheEarlierOneAndKeepsHandMadeEntries) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  (void)ImportSwiss(store, ReadSwissXml(u"s.xml"_qs, swissFile(u"1"_qs, kRegistration + kRegistration)).file, false);
  const QString byHand = store.NewMeldungID();
  store.Setkey(byHand, u"SegelNr", 0, 0, u"9"_qs);
  ASSERT_TRUE(SwissEarlierImportQuestion(store).has_value());
  EXPECT_EQ(
      *SwissEarlierImportQuestion(store),
      u"Import \"SwissSailingRegattaID=1\" existiert!\rAlle Daten des alten Imports löschen und mit neuem Import fortfahren?"_qs);
  // With true, the entries of the earlier import are deleted first. The entry made by hand stays,
  // and the new registration gets M 4, because the deleted IDs are not taken again.
  const QStringList log = ImportSwiss(store, ReadSwissXml(u"s.xml"_qs, swissFile(u"2"_qs, kRegistration)).file, true);
  EXPECT_EQ(log.first(), u"Daten aus altem Import werden gelöscht."_qs);
  EXPECT_EQ(store.document().sectionNames(u"M "), (QStringList{byHand, u"M 4"_qs}));
}

TEST(SwissImport, BrokenFilesAreErrors) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char16_t* start;
  };
  // The last two cases are 100,000 times past the limits they test, 64 levels of nesting and 1000
  // attributes. Each error names the line where the limit is passed.
  const Case cases[] = {
      {"not XML", "<export><regatta>\n<a></b>", u"s.xml: line 2: column"},
      {"no registrations", "<export><regatta/></export>", u"s.xml: no element \"anmeldungen\""},
      {"an empty list of registrations", swissFile(u"1"_qs, {}), u"s.xml: no entries: \"anmeldungen\" holds no"},
      {"100,000 nested elements", swissFile(u"1"_qs, u"<a>"_qs.repeated(100000) + u"</a>"_qs.repeated(100000)),
       u"s.xml: line 2: elements are nested deeper than 64 levels"},
      {"100,000 attributes", "<export>\n<regatta" + QByteArray(" a=\"1\"").repeated(100000) + "/></export>",
       u"s.xml: line 2: an element has more than 1000 attributes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwissRead read = ReadSwissXml(u"s.xml"_qs, c.bytes);
    ASSERT_TRUE(read.error.has_value());
    EXPECT_TRUE(read.error->message().startsWith(QString::fromUtf16(c.start))) << read.error->message().toStdString();
  }
}

TEST(RegattaCopy, AFileWithoutEntriesIsAnError) {
  test::TempFolder folder;
  folder.write(u"README.md"_qs, "# trg\n\nA regatta scoring program.\n");
  // A file that is not a regatta file is refused as having no entries, and the error ends with the
  // file's name.
  const OtherRegatta read = ReadOtherRegatta(folder.path(u"README.md"_qs));
  ASSERT_TRUE(read.error.has_value());
  EXPECT_TRUE(
      read.error->message().endsWith(u"README.md: no entries: this is no regatta file, or one without entries"_qs))
      << read.error->message().toStdString();
}

TEST(RegattaCopy, ResultsFeesGroupsAndImportMarksStayBehind) {
  test::RegattaBuilder other(2);
  TData_RaceFile& source = other.store();
  const QString id = source.NewMeldungID();
  // Each tuple is a key, its first index and a value. All of them are written at second index 0 of
  // one entry in the other regatta.
  const std::tuple<const char16_t*, int, const char16_t*> values[] = {
      {u"SegelNr", 0, u"GER 5"},
      {u"Steuermann", 0, u"Meier"},
      {u"Steuermann", 1, u"Hans"},
      {u"Bootsklasse", 0, u"Pirat"},
      {u"Zielzeit", 1, u"10:00:00"},
      {u"DPI-Points", 1, u"2"},
      {u"SCP-PlacesPercentage", 2, u"5"},
      {u"ZFP-PlacesPercentage", 1, u"3"},
      {u"Meldung_AmountPaid", 0, u"10"},
      {u"ClassesAssignedToYacht", 0, u"G 1;"},
      {u"Nation", 1, u"portal-7"},
      {u"SegelNr", 1, u"RO-9"},
      {u"YachtImportFromSwissSailingRegattaID", 0, u"SwissSailingRegattaID=3"},
      {u"Nation", 0, u"GER"},
  };
  for (const auto& [key, idx1, value] : values) {
    source.Setkey(id, key, idx1, 0, QString::fromUtf16(value));
  }
  // The other regatta is saved so that it is read back from its file, as a copy from another file
  // would be.
  ASSERT_TRUE(source.savefile());
  const OtherRegatta read = ReadOtherRegatta(source.filename());
  ASSERT_FALSE(read.error.has_value());
  ASSERT_EQ(read.entries.size(), 1);
  // The helm of a read entry is the surname from index 0 of Steuermann.
  EXPECT_EQ(read.entries[0].helm, u"Meier"_qs);
  // The search matches parts of fields without regard to case: "ger" finds GER and "mei" finds
  // Meier. The class Laser does not match Pirat.
  EXPECT_EQ(SearchOtherRegattas({source.filename()}, {.nation = u"ger"_qs, .helm = u"mei"_qs}).entries.size(), 1);
  EXPECT_TRUE(SearchOtherRegattas({source.filename()}, {.boatClass = u"Laser"_qs}).entries.isEmpty());

  test::RegattaBuilder regatta(2);
  TData_RaceFile& store = regatta.store();
  OtherEntry entry = read.entries[0];
  // A key this program does not know is appended. The copy skips it, counts it, and reports it in
  // the message.
  entry.keys.push_back({u"NoSuchKey"_qs, u"x"_qs});
  const RegattaCopy copy = CopyOtherEntries(store, {entry});
  // The copied entry takes the first free ID of the target store.
  EXPECT_EQ(copy.ids, QStringList{u"M 1"_qs});
  EXPECT_EQ(copy.skippedKeys, 1);
  EXPECT_EQ(RegattaCopyMessage(copy),
            u"1 Datensatz importiert.\r1 diesem Programm unbekannte Schlüssel wurden ausgelassen."_qs);
  // The first name, the sail number at index 0 and the nation at index 0 are copied.
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann", 1, 0), u"Hans"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"SegelNr"), u"GER 5"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"Nation"), u"GER"_qs);
  // What stays behind: the finish time and the points, the fees, the group assignment, the portal
  // ID at Nation index 1, SegelNr at index 1, and the Swiss import marker.
  const std::pair<const char16_t*, int> gone[] = {{u"Zielzeit", 1},
                                                  {u"DPI-Points", 1},
                                                  {u"SCP-PlacesPercentage", 2},
                                                  {u"ZFP-PlacesPercentage", 1},
                                                  {u"Meldung_AmountPaid", 0},
                                                  {u"ClassesAssignedToYacht", 0},
                                                  {u"Nation", 1},
                                                  {u"SegelNr", 1},
                                                  {u"YachtImportFromSwissSailingRegattaID", 0}};
  for (const auto& [key, idx1] : gone) {
    SCOPED_TRACE(QString::fromUtf16(key).toStdString());
    // Each key is compared with the same key of M 9, an entry the copy never made, so "stayed
    // behind" means it reads as for a missing entry.
    EXPECT_EQ(store.Getkey(u"M 1", key, idx1, 0), store.Getkey(u"M 9", key, idx1, 0));
  }
}

}  // namespace
}  // namespace trg::core
