// The master data the settings window edits: races, the choice lists, the
// switches with their rules, the type rules, the regatta days and the
// switches the main window follows.
#include "core/groups/group_editor.h"
#include "core/settings/command_switches.h"
#include "core/settings/regatta_days.h"
#include "core/settings/regatta_settings.h"
#include "core/settings/settings_rules.h"

#include "settings/settings_fixture.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::SettingsFile;

TEST(RegattaSettings, RaisingTheRaceCountNamesOnlyTheNewRaces) {
  SettingsFile file(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\nwettfahrtname=\xFF"
      "Auftakt\xFF"
      "2. Lauf\xFF"
      "Finale\r\n");
  // Raising 3 to 5 keeps the three stored names and gives races 4 and 5 the default
  // "<n>.Wettfahrt".
  WriteRaceCount(file.store(), 5);
  EXPECT_EQ(file.store().AnzWf(), 5);
  const QStringList expected{QStringLiteral("Auftakt"), QStringLiteral("2. Lauf"), QStringLiteral("Finale"),
                             QStringLiteral("4.Wettfahrt"), QStringLiteral("5.Wettfahrt")};
  for (int race = 1; race <= 5; ++race) {
    EXPECT_EQ(file.master(u"wettfahrtname", race), expected[race - 1]) << race;
  }
  WriteRaceCount(file.store(), 2);
  EXPECT_EQ(file.master(u"anzahl_wettfahrten"), QStringLiteral("2"));
  EXPECT_EQ(file.master(u"wettfahrtname", 5), QStringLiteral("5.Wettfahrt"));  // kept for when they come back
  // A count above kMaxRaceCount is cut to it, so 99 gives kMaxRaceCount races.
  WriteRaceCount(file.store(), 99);
  EXPECT_EQ(file.store().AnzWf(), kMaxRaceCount);
}

TEST(RegattaSettings, ChoicesReadAndWriteTheirStoredTexts) {
  struct Case {
    const char* name;
    SettingsChoice choice;
    QString stored;
    int item;
  };
  // Each stored text maps to its list position; an unknown point system falls to the last item 4,
  // an unset one to 0, any date form but dd.mm.yyyy to 0, and any type but Klasse to 0.
  const Case cases[] = {
      {"Low-Point", SettingsChoice::PointSystem, QStringLiteral("Low-Point"), 0},
      {"Bonuspunkt", SettingsChoice::PointSystem, QStringLiteral("Bonuspunkt"), 1},
      {"Low-Point[0.75]", SettingsChoice::PointSystem, QStringLiteral("Low-Point[0.75]"), 2},
      {"Zurich-LC", SettingsChoice::PointSystem, QStringLiteral("Zurich-LC"), 3},
      {"BSVb Formel", SettingsChoice::PointSystem, QStringLiteral("BSVb Formel"), 4},
      {"unknown point system shows the last item", SettingsChoice::PointSystem, QStringLiteral("Hochpunkt"), 4},
      {"no point system: the default", SettingsChoice::PointSystem, QString(), 0},
      {"dd.mm.yyyy", SettingsChoice::DateFormat, QStringLiteral("dd.mm.yyyy"), 1},
      {"other date form", SettingsChoice::DateFormat, QStringLiteral("mm/dd"), 0},
      {"class regatta", SettingsChoice::RegattaType, QStringLiteral("Klasse"), 1},
      {"all scoring methods", SettingsChoice::RegattaType, QStringLiteral("Mixed"), 0},
  };
  // Indexed by the enum's value, so this order must follow SettingsChoice: point system, date
  // format, regatta type.
  const QStringView keys[] = {u"wertungssystem", u"DateFormat", u"Zentral_TRGTyp"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFile file;
    const QStringView key = keys[static_cast<int>(c.choice)];
    // A null text leaves the key unset, so the default case reads a file without it.
    if (!c.stored.isNull()) {
      file.store().Setkey(u"STAMMDATEN", key, 0, 0, c.stored);
    }
    EXPECT_EQ(ReadChoice(file.store(), c.choice), c.item);
  }
  SettingsFile file;
  WriteChoice(file.store(), SettingsChoice::PointSystem, 4);
  EXPECT_EQ(file.master(u"wertungssystem"), QStringLiteral("BSVb Formel"));
  WriteChoice(file.store(), SettingsChoice::RegattaType, 1);
  EXPECT_EQ(file.master(u"Zentral_TRGTyp"), QStringLiteral("Klasse"));
  // Item 1 of the regatta type stores Klasse, which the store then reports as a class-only
  // regatta.
  EXPECT_TRUE(file.store().NurKlassenwertungen());
  WriteChoice(file.store(), SettingsChoice::RegattaType, 0);
  EXPECT_EQ(file.master(u"Zentral_TRGTyp"), QStringLiteral("Mixed"));
  WriteChoice(file.store(), SettingsChoice::DateFormat, 1);
  EXPECT_EQ(file.master(u"DateFormat"), QStringLiteral("dd.mm.yyyy"));
}

TEST(RegattaSettings, SwitchesCarryTheirRules) {
  SettingsFile file("[STAMMDATEN]\r\n[G 1]\r\nName=Laser\r\n");
  // A [G 1] section exists, so switching groups off is refused: the result stays on, carries the
  // message, and the key then reads Y.
  const SwitchWrite refused = WriteSwitch(file.store(), SettingsSwitch::Groups, false);
  EXPECT_TRUE(refused.on);
  EXPECT_EQ(refused.refusal, QStringLiteral("Es sind schon Gruppen angelegt, diese müssen zuerst gelöscht werden!"));
  EXPECT_EQ(file.master(u"Zentral_Gruppen"), QStringLiteral("Y"));

  SettingsFile noGroups;
  EXPECT_FALSE(WriteSwitch(noGroups.store(), SettingsSwitch::Groups, false).on);
  EXPECT_EQ(noGroups.master(u"Zentral_Gruppen"), QStringLiteral("N"));

  // The Yardstick ÖSV switch writes two keys, Zentral_YSZFunktionen at (0, 1) and
  // DiaDataYachtsDiologSettings at (9, 1).
  EXPECT_TRUE(WriteSwitch(noGroups.store(), SettingsSwitch::YardstickOesv, true).on);
  EXPECT_EQ(noGroups.master(u"Zentral_YSZFunktionen", 0, 1), QStringLiteral("Y"));
  EXPECT_EQ(noGroups.master(u"DiaDataYachtsDiologSettings", 9, 1), QStringLiteral("Y"));

  WriteSwitch(noGroups.store(), SettingsSwitch::UserDiscards, true);
  EXPECT_EQ(noGroups.master(u"UserModifiedDiscards"), QStringLiteral("Y"));
  EXPECT_TRUE(ReadSwitch(noGroups.store(), SettingsSwitch::UserDiscards));
}

// B.A.Z., Catstick, DH and IRC are scoring methods only groups use: their
// boxes store their switches, the groups window then offers the method, and
// a group already scored by one shows its box ticked without a write.
TEST(RegattaSettings, GroupMethodSwitchesAreStoredAndOfferTheirMethods) {
  struct Case {
    SettingsSwitch id;
    const char16_t* caption;
    const char16_t* key;
    const char16_t* method;  // as the groups window shows and stores it
  };
  // Each row pairs a switch with its caption, its STAMMDATEN key and the method text a group
  // stores as Wertungsart.
  const Case cases[] = {{SettingsSwitch::Baz, u"B.A.Z.", u"Zentral_BAZFunktionen", u"B.A.Z."},
                        {SettingsSwitch::Catstick, u"Catstick", u"Zentral_CATFunktionen", u"Catstick"},
                        {SettingsSwitch::Dh, u"DanskHandicap", u"Zentral_DHFunktionen", u"DH"},
                        {SettingsSwitch::Irc, u"IRC", u"Zentral_IRCFunktionen", u"IRC"}};
  for (const Case& c : cases) {
    const QString method = QString::fromUtf16(c.method);
    SCOPED_TRACE(method.toStdString());
    // The caption matters because the refusal text below quotes it, e.g. DanskHandicap for the
    // method DH.
    EXPECT_EQ(SwitchField(c.id).caption.toString(), QString::fromUtf16(c.caption));
    SettingsFile file;
    EXPECT_FALSE(ReadSwitch(file.store(), c.id));
    EXPECT_FALSE(ScoringMethodChoices(file.store()).contains(method));

    EXPECT_TRUE(WriteSwitch(file.store(), c.id, true).on);
    EXPECT_EQ(file.master(c.key), QStringLiteral("Y"));
    // Reopening from the serialized bytes shows the switch survives the file text, not only the
    // open store.
    SettingsFile reopened(file.store().document().serialize());
    EXPECT_TRUE(ReadSwitch(reopened.store(), c.id));
    EXPECT_TRUE(ScoringMethodChoices(reopened.store()).contains(method));
    // A class regatta offers no handicap method; its type rule leaves the switch.
    WriteChoice(reopened.store(), SettingsChoice::RegattaType, 1);
    EXPECT_FALSE(ScoringMethodChoices(reopened.store()).contains(method));

    EXPECT_FALSE(WriteSwitch(file.store(), c.id, false).on);
    EXPECT_EQ(file.master(c.key), QStringLiteral("N"));
    EXPECT_FALSE(ScoringMethodChoices(file.store()).contains(method));

    // A file whose group is scored by the method while the switch is "N".
    SettingsFile used(u"[STAMMDATEN]\r\n[G 1]\r\nName=Dickschiffe\r\nWertungsart=%1\r\n"_qs.arg(method).toUtf8());
    const QByteArray before = used.store().document().serialize();
    // ReadSwitch counts a group scored by the method as on, while StoredSwitch looks at the key
    // alone, which this file leaves unset.
    EXPECT_TRUE(ReadSwitch(used.store(), c.id));
    EXPECT_FALSE(StoredSwitch(used.store(), c.id));
    EXPECT_TRUE(ScoringMethodChoices(used.store()).contains(method));
    EXPECT_EQ(used.store().document().serialize(), before);  // showing writes nothing
    // Turning it off is refused with the group's name and the switch caption, and the key then
    // reads Y.
    const SwitchWrite refused = WriteSwitch(used.store(), c.id, false);
    EXPECT_TRUE(refused.on);
    EXPECT_EQ(refused.refusal,
              u"Die Gruppe \"Dickschiffe\" wird nach %1 gewertet; erst ihre Wertungsart ändern!"_qs.arg(
                  QString::fromUtf16(c.caption)));
    EXPECT_EQ(used.master(c.key), QStringLiteral("Y"));
  }
}

TEST(RegattaSettings, TypeRules) {
  using S = SettingsSwitch;
  struct Case {
    const char* name;
    TypeRuleInput input;
    // ORC Club, ORCInt, TCF, Yardstick, Yardstick ÖSV, B.A.Z./Catstick/DH/IRC, group sailing
    std::array<bool, 7> shown;
    std::vector<SettingsSwitch> off;
  };
  // Shown flags follow the order of the comment above, and the switched-off list is compared as a
  // vector, so its order counts. Comparing cases: with the first input false only Yardstick,
  // Yardstick ÖSV and the group methods stay shown, with the third false ORC Club is hidden, and
  // the class regatta shows group sailing alone.
  const Case cases[] = {
      {"all scoring methods", {true, false, true}, {true, true, true, true, true, true, false}, {S::GroupSailing}},
      {"without ORC functions",
       {true, false, false},
       {false, true, true, true, true, true, false},
       {S::OrcClub, S::GroupSailing}},
      {"class regatta",
       {true, true, true},
       {false, false, false, false, false, false, true},
       {S::OrcClub, S::Yardstick, S::YardstickOesv, S::Baz}},
      {"without groups",
       {false, false, true},
       {false, false, false, true, true, true, false},
       {S::OrcClub, S::OrcInt, S::Tcf, S::GroupSailing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypeRules rules = ComputeTypeRules(c.input);
    const std::array<bool, 7> shown{rules.orcClub,       rules.orcInt,       rules.tcf,         rules.yardstick,
                                    rules.yardstickOesv, rules.groupMethods, rules.groupSailing};
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(rules.switchedOff, c.off);
  }
}

TEST(RegattaSettings, TheViewWritesNothingWhereTheRulesWouldSwitchOff) {
  SettingsFile file("[STAMMDATEN]\r\nZentral_TRGTyp=Klasse\r\nWertungORC=Y\r\n");
  const QByteArray before = file.store().document().serialize();
  // SettingsViewOf only computes: ORC Club is hidden for a class regatta, yet WertungORC stays Y
  // until ApplySettingsRules writes N.
  EXPECT_FALSE(SettingsViewOf(file.store()).rules.orcClub);
  EXPECT_EQ(file.store().document().serialize(), before);
  ApplySettingsRules(file.store());
  EXPECT_EQ(file.master(u"WertungORC"), QStringLiteral("N"));
}

TEST(RegattaSettings, ClassRegattaTurnsOrcClubOffAndKeepsOrcInt) {
  SettingsFile file("[STAMMDATEN]\r\nWertungORC=Y\r\nWertungIMS=Y\r\nZentral_YSZFunktionen=Y\xFEY\r\n");
  const QByteArray before = file.store().document().serialize();
  // Without a class regatta everything stored is allowed, so applying the rules leaves the bytes
  // as they were.
  SettingsView view = ApplySettingsRules(file.store());
  EXPECT_EQ(file.store().document().serialize(), before);  // showing changes nothing that is allowed
  EXPECT_TRUE(view.certificateFiles);
  WriteChoice(file.store(), SettingsChoice::RegattaType, 1);
  // Once Klasse is stored, applying the rules turns WertungORC and both Zentral_YSZFunktionen
  // values to N but leaves WertungIMS at Y, though ORC Int is then hidden.
  view = ApplySettingsRules(file.store());
  EXPECT_EQ(file.master(u"WertungORC"), QStringLiteral("N"));
  EXPECT_EQ(file.master(u"WertungIMS"), QStringLiteral("Y"));
  EXPECT_EQ(file.master(u"Zentral_YSZFunktionen", 0, 0), QStringLiteral("N"));
  EXPECT_EQ(file.master(u"Zentral_YSZFunktionen", 0, 1), QStringLiteral("N"));
  EXPECT_FALSE(view.rules.orcInt);
  EXPECT_TRUE(view.rules.groupSailing);
}

TEST(RegattaSettings, FederationFieldsNeedAccountAndPassword) {
  SettingsFile file("[STAMMDATEN]\r\nOeSV_Account=scm\r\nZentral_Verbandsclub=4711\r\n");
  // The account alone is not enough: without OeSV_PW the federation and club code fields are off,
  // while the club id field still shows.
  SettingsView view = ApplySettingsRules(file.store());
  EXPECT_FALSE(view.federation);
  EXPECT_FALSE(view.clubCode);
  EXPECT_TRUE(view.clubId);
  file.store().Setkey(u"STAMMDATEN", u"OeSV_PW", 0, 0, QStringLiteral("geheim"));
  EXPECT_TRUE(ApplySettingsRules(file.store()).federation);
}

TEST(RegattaSettings, FederationClubIsEditableOnlyWithAnAccount) {
  SettingsFile file("[STAMMDATEN]\r\nOeSV_Account=scm\r\n");
  // With no password yet, the club id is not written and the field is not editable.
  WriteText(file.store(), SettingsText::ClubId, QStringLiteral("SCM"));
  EXPECT_EQ(file.master(u"Zentral_Verbandsclub"), QString());
  EXPECT_FALSE(ApplySettingsRules(file.store()).clubEditable);

  WriteText(file.store(), SettingsText::FederationPassword, QStringLiteral("geheim"));
  const SettingsView view = ApplySettingsRules(file.store());
  EXPECT_TRUE(view.clubEditable);
  EXPECT_TRUE(view.clubCode);
  EXPECT_TRUE(view.clubId);
  // Once editable, ClubId writes Zentral_Verbandsclub and ClubCode writes Zentral_VerbandID, and
  // the password stays stored.
  WriteText(file.store(), SettingsText::ClubId, QStringLiteral("SCM"));
  WriteText(file.store(), SettingsText::ClubCode, QStringLiteral("4711"));
  EXPECT_EQ(file.master(u"Zentral_Verbandsclub"), QStringLiteral("SCM"));
  EXPECT_EQ(file.master(u"Zentral_VerbandID"), QStringLiteral("4711"));
  EXPECT_EQ(file.master(u"OeSV_PW"), QStringLiteral("geheim"));
}

TEST(RegattaSettings, TextFieldsWriteTheirKeysButNotTheFederationOnes) {
  SettingsFile file("[STAMMDATEN]\r\nVerband=OSVBW\r\n");
  WriteText(file.store(), SettingsText::RegattaSecondLine, QStringLiteral("Landesmeisterschaft"));
  WriteText(file.store(), SettingsText::KeyWord, QStringLiteral("geheim"));
  // The Federation write is ignored, so the stored OSVBW is still read back.
  WriteText(file.store(), SettingsText::Federation, QStringLiteral("anders"));
  // RegattaSecondLine is the second value of regatta, and KeyWord goes to
  // StammdatenDataGruppensegeln at (1, 0).
  EXPECT_EQ(file.master(u"regatta", 0, 1), QStringLiteral("Landesmeisterschaft"));
  EXPECT_EQ(file.master(u"StammdatenDataGruppensegeln", 1, 0), QStringLiteral("geheim"));
  EXPECT_EQ(ReadText(file.store(), SettingsText::Federation), QStringLiteral("OSVBW"));
}

TEST(RegattaSettings, DiscardCount) {
  SettingsFile file;
  // A file without NumDiscards reads as 0.
  EXPECT_EQ(ReadDiscardCount(file.store()), 0);
  WriteDiscardCount(file.store(), 1);
  EXPECT_EQ(file.master(u"NumDiscards"), QStringLiteral("1"));
  EXPECT_EQ(ReadDiscardCount(file.store()), 1);
  // From how many races they apply: 1 unless stored, never below.
  EXPECT_EQ(ReadDiscardsFromRaces(file.store()), 1);
  WriteDiscardsFromRaces(file.store(), 4);
  EXPECT_EQ(file.master(u"DiscardsFromRaces"), QStringLiteral("4"));
  EXPECT_EQ(ReadDiscardsFromRaces(file.store()), 4);
  // Writing 0 still reads back as 1, the floor for that race count.
  WriteDiscardsFromRaces(file.store(), 0);
  EXPECT_EQ(ReadDiscardsFromRaces(file.store()), 1);
}

TEST(RegattaDays, ReadInEveryStoredFormAndWrittenWithTheCentury) {
  struct Case {
    const char* name;
    QString stored;
    std::optional<QDate> day;
  };
  // The dd.MM.yyyy form, the ISO form and single digits are all read; a day the month lacks fails
  // in either form, as do text and empty values.
  const Case cases[] = {
      {"system form", QStringLiteral("19.09.2026"), QDate(2026, 9, 19)},
      {"file form", QStringLiteral("2026-09-19"), QDate(2026, 9, 19)},
      {"single digits", QStringLiteral("9.9.2026"), QDate(2026, 9, 9)},
      {"not a date", QStringLiteral("Herbst"), std::nullopt},
      {"a day the month does not have", QStringLiteral("31.02.2026"), std::nullopt},
      {"the same in the file form", QStringLiteral("2026-02-31"), std::nullopt},
      {"empty", QString(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFile file;
    file.store().Setkey(u"STAMMDATEN", u"ueberschrift", 1, 0, c.stored);
    // The first day is stored at ueberschrift index 1, the last at index 2.
    EXPECT_EQ(ReadRegattaDay(file.store(), RegattaDay::First), c.day);
  }
  SettingsFile file;
  WriteRegattaDay(file.store(), RegattaDay::Last, QDate(2026, 9, 20));
  // Writing uses two-digit day and month and the four-digit year, whatever form was read.
  EXPECT_EQ(file.master(u"ueberschrift", 2), QStringLiteral("20.09.2026"));
  EXPECT_EQ(ReadRegattaDay(file.store(), RegattaDay::Last), QDate(2026, 9, 20));
}

TEST(CommandSwitches, FollowTheMasterData) {
  SettingsFile file("[STAMMDATEN]\r\nZentral_Gruppen=N\r\nZentral_VerbandID=SCM\xFFY\r\nZentral_Mannschaften=Y\r\n");
  // IMS, ORC and the yardstick courses default to "Y", IRC to "N".
  EXPECT_EQ(ReadCommandSwitches(file.store()), (CommandSwitches{false, true, true, true, false, true, true}));
  file.store().Setkey(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 0, QStringLiteral("N"));
  file.store().Setkey(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, QStringLiteral("N"));
  // The yardstick switch goes off only with both Zentral_YSZFunktionen values N; setting (0, 1)
  // back to Y alone turns it on again.
  EXPECT_FALSE(ReadCommandSwitches(file.store()).yardstick);
  file.store().Setkey(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, QStringLiteral("Y"));
  EXPECT_TRUE(ReadCommandSwitches(file.store()).yardstick);
}

}  // namespace
}  // namespace trg::core
