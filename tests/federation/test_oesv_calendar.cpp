// The offline calendar: its lines written and read back, the search, and
// taking an entry over into the master data or a group; and a member put
// into an entry.
#include "core/federation/member_search.h"
#include "core/federation/oesv_calendar.h"
#include "settings/settings_fixture.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

using core::CalendarLine;
using core::ReadCalendarLine;

// CalendarLineText writes seven ';'-separated fields. A ';' inside a value becomes ',' and a line
// break becomes a blank, so "Herbstpreis; Attersee\nzweite Zeile" stays one field. The unset end
// date leaves an empty fifth field.
TEST(OesvCalendar, LinesKeepEightFieldsWhateverTheyHold) {
  core::Coesv_RegattaDO regatta;
  regatta.RH_No = 4711;
  regatta.RH_Bezeichnung = u"Herbstpreis; Attersee\nzweite Zeile"_qs;
  regatta.RH_YCKBez = u"UYC Wörthersee"_qs;
  regatta.RH_DatVon = QDate(2024, 9, 14);
  regatta.RH_KLKBez = u"Laser;Pirat"_qs;
  regatta.RH_Type = u"KR"_qs;
  const QString line = core::CalendarLineText(regatta);
  EXPECT_EQ(line, u"4711;Herbstpreis, Attersee zweite Zeile;UYC Wörthersee;2024-09-14;;Laser,Pirat;KR");

  struct Case {
    const char* name;
    QString line;
    QStringList fields;
  };
  // ReadCalendarLine always gives eight fields. Short lines are padded with empty strings, and
  // from the ninth field on the text stays in the eighth together with its ';', as in "8;9".
  const Case cases[] = {
      {"written line",
       line,
       {u"4711"_qs, u"Herbstpreis, Attersee zweite Zeile"_qs, u"UYC Wörthersee"_qs, u"2024-09-14"_qs, QString(),
        u"Laser,Pirat"_qs, u"KR"_qs, QString()}},
      {"short line",
       u"4712;Kurz"_qs,
       {u"4712"_qs, u"Kurz"_qs, QString(), QString(), QString(), QString(), QString(), QString()}},
      {"more fields",
       u"1;2;3;4;5;6;7;8;9"_qs,
       {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8;9"_qs}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadCalendarLine(c.line).fields, c.fields);
  }
  // ISO dates are shown as day.month.two-digit year; a date already in that form is left as it is.
  EXPECT_EQ(core::CalendarDisplayDate(u"2024-09-14"_qs), u"14.09.24");
  EXPECT_EQ(core::CalendarDisplayDate(u"14.09.24"_qs), u"14.09.24");
  // The count text ends in a blank, which the expected string keeps.
  EXPECT_EQ(core::CalendarCountText(3), u"Kalender wurde aktualisiert: 3 Events wurden aktualisiert. ");
}

// FilterCalendar matches any field without regard to case, so "wien" finds only regatta 2 through
// "UYC Wien". A blank search text keeps every line, and a text found nowhere leaves the list
// empty.
TEST(OesvCalendar, SearchLooksAtEveryFieldIgnoringCase) {
  const std::vector<CalendarLine> lines{ReadCalendarLine(u"1;Herbstpreis;YCW;2024-09-14;;Laser;KR"_qs),
                                        ReadCalendarLine(u"2;Sommer;UYC Wien;2024-06-01;;Pirat;YST"_qs)};
  EXPECT_EQ(core::FilterCalendar(lines, u"wien"_qs).size(), 1u);
  EXPECT_EQ(core::FilterCalendar(lines, u"wien"_qs).front().fields[0], u"2");
  EXPECT_EQ(core::FilterCalendar(lines, u" "_qs).size(), 2u);
  EXPECT_TRUE(core::FilterCalendar(lines, u"Segelflug"_qs).empty());
}

// TakeOverCalendarEntry writes the master data when no group is given and only the group's "Name"
// values otherwise. The event type decides the regatta type: YST gives Mixed with yardstick "Y",
// ORC gives Klasse with "N".
TEST(OesvCalendar, TakingOverWritesItsTargetOnly) {
  struct Case {
    const char* name;
    QString type;
    QString groupId;
    QString regattaType;  // "Zentral_TRGTyp" afterwards
    QString yardstick;    // "Zentral_YSZFunktionen" (0,1) afterwards; empty: as before
  };
  const Case cases[] = {
      {"yardstick regatta", u"YST"_qs, {}, u"Mixed"_qs, u"Y"_qs},
      {"class regatta", u"ORC"_qs, {}, u"Klasse"_qs, u"N"_qs},
      {"into a group", u"YST"_qs, u"G 1"_qs, u"Mixed"_qs, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The master data's club is "ycw" and the entry's club is "YCW", so the accepted take-over
    // shows that the club check ignores case.
    SettingsFile file("[STAMMDATEN]\r\nZentral_Verbandsclub=ycw\r\nZentral_TRGTyp=Mixed\r\n[G 1]\r\nName=Laser\r\n");
    // Taken before the take-over, so the group case can show that the yardstick setting is left
    // alone.
    const QString yardstickBefore = file.master(u"Zentral_YSZFunktionen", 0, 1);
    // The case's type is appended as the seventh field after the empty one.
    const CalendarLine entry = ReadCalendarLine(u"4711;Herbstpreis;YCW;2024-09-14;2024-09-15;Laser;"_qs + c.type);
    // std::nullopt means the take-over was not refused.
    EXPECT_EQ(core::TakeOverCalendarEntry(file.store(), entry, {c.groupId}), std::nullopt);
    EXPECT_EQ(file.master(u"Zentral_TRGTyp"), c.regattaType);
    EXPECT_EQ(file.master(u"Zentral_YSZFunktionen", 0, 1), c.yardstick.isEmpty() ? yardstickBefore : c.yardstick);
    const bool group = !c.groupId.isEmpty();
    // Without a group the regatta number goes to "regatta" (2) and the start date to
    // "ueberschrift" (1); with a group both stay empty.
    EXPECT_EQ(file.master(u"regatta", 2), group ? QString() : u"4711"_qs);
    EXPECT_EQ(file.master(u"ueberschrift", 1), group ? QString() : u"2024-09-14"_qs);
    EXPECT_EQ(file.store().Getkey(u"G 1", u"Name", 0, 0), u"Laser");
    // Into a group, "Name" (0,6) receives the end date and (0,8) the class, while (0,0) keeps the
    // group's name.
    EXPECT_EQ(file.store().Getkey(u"G 1", u"Name", 0, 6), group ? u"2024-09-15"_qs : QString());
    EXPECT_EQ(file.store().Getkey(u"G 1", u"Name", 0, 8), group ? u"Laser"_qs : QString());
  }
}

// The first file names a different club ("UYC") and the second names none; both are refused as
// OtherClub, and the file stays byte for byte the same.
TEST(OesvCalendar, OnlyTheRegattasOwnClubIsTakenOver) {
  for (const QByteArray& club : {QByteArray("Zentral_Verbandsclub=UYC\r\n"), QByteArray()}) {
    SettingsFile file("[STAMMDATEN]\r\n" + club);
    const QByteArray before = file.store().document().serialize();
    const auto refusal =
        core::TakeOverCalendarEntry(file.store(), ReadCalendarLine(u"4711;Herbstpreis;YCW;;;Laser;KR"_qs), {});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, core::CalendarRefusal::Kind::OtherClub);
    // mid(21) skips "Zentral_Verbandsclub=" and trimmed() drops the "\r\n", so the refusal names
    // the configured club, or shows "()" when there is none.
    EXPECT_TRUE(core::CalendarRefusalText(*refusal).startsWith(u"Du kannst nur Deinen Club ("_qs +
                                                               QString::fromLatin1(club.mid(21)).trimmed() + u')'))
        << core::CalendarRefusalText(*refusal).toStdString();
    EXPECT_EQ(file.store().document().serialize(), before);
  }
}

// "Vorschoter" begins with the \xFF separator, so its first place is empty and "Eva Berg" sits at
// (1,0); the literal is split there for the same hex-escape reason as in the other test.
TEST(MemberSearch, AChosenMemberFillsTheHelmOrTheNextFreeCrewRow) {
  SettingsFile file(
      "[M 1]\r\nSegelNr=1\r\nVorschoter=\xFF"
      "Eva Berg\r\n");
  const core::MemberRow member{u"1002"_qs,     u"Anna"_qs, u"Mayer"_qs, u"UYCAS"_qs,
                               u"30.11.01"_qs, u"2001"_qs, u"Frau"_qs,  u"W"_qs};
  // As helm the member is split over "Steuermann": surname at (0,0) and first name at (1,0). Club
  // and ClubKz both receive the federation's abbreviation.
  EXPECT_EQ(core::TakeMemberIntoEntry(file.store(), u"M 1"_qs, member, false), 0);
  const core::TData_RaceFile& store = file.store();
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann", 0, 0), u"Mayer");
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann", 1, 0), u"Anna");
  EXPECT_EQ(store.Getkey(u"M 1", u"SteuermannJG"), u"2001");
  EXPECT_EQ(store.Getkey(u"M 1", u"SwissSailingMitgliedsID"), u"1002");
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubKz"), u"UYCAS");
  EXPECT_EQ(store.Getkey(u"M 1", u"Club"), u"UYCAS");

  // As crew the member goes to the next free place, index 2, as one "first last" string with the
  // member ID at (2,3); the returned 2 is that index.
  EXPECT_EQ(core::TakeMemberIntoEntry(file.store(), u"M 1"_qs, member, true), 2);
  EXPECT_EQ(store.Getkey(u"M 1", u"Vorschoter", 1, 0), u"Eva Berg");
  EXPECT_EQ(store.Getkey(u"M 1", u"Vorschoter", 2, 0), u"Anna Mayer");
  EXPECT_EQ(store.Getkey(u"M 1", u"Vorschoter", 2, 3), u"1002");
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterJG", 2, 0), u"2001");
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterClubKz", 2, 0), u"UYCAS");
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterClub", 2, 0), u"UYCAS");
}

}  // namespace
}  // namespace trg::test
