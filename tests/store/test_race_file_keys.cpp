// Key access through the store: defaults, packing, escaping, misuse, change
// flags and the follow-ups of certain keys.
#include "core/store/race_file.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Fixture that writes regatta.trg into a temporary folder and opens it through the full
// StoreContext constructor, the same one the lifecycle tests use for a start; reporter collects
// every reported message and questioner answers any question asked.
class RaceFileKeys : public ::testing::Test {
 protected:
  // Each call overwrites regatta.trg before constructing, so one test can open several contents;
  // the file's path is passed as the only start argument.
  std::unique_ptr<TData_RaceFile> open(const QByteArray& content) {
    folder.write(QStringLiteral("regatta.trg"), content);
    return std::make_unique<TData_RaceFile>(StoreContext{folder.path(), reporter, questioner},
                                            QStringList{folder.path(QStringLiteral("regatta.trg"))});
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  test::ScriptedQuestioner questioner;
};

// An absent item reads as the catalogue default, not as empty: participation item 5 gives "Y", the
// race count gives "1" (and AnzWf agrees), and a scoring system comes back even for section "M
// 99", which the file does not hold.
TEST_F(RaceFileKeys, AbsentItemsReadTheCatalogueDefault) {
  auto store = open("[M 1]\r\nSegelNr=7\r\n");
  EXPECT_EQ(store->Getkey(u"M 1", u"Teilnahme", 0, 5), u"Y");
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"anzahl_wettfahrten"), u"1");
  EXPECT_EQ(store->AnzWf(), 1);
  EXPECT_EQ(store->Getkey(u"M 99", u"wertungssystem"), u"Low-Point");
  EXPECT_EQ(store->Getkey(u"m 1", u"SegelNr"), u"7");  // sections ignore case
  // Nat+Segelnr is derived, 10 characters wide: with no Nation it is nine blanks and "7"; after
  // Nation AUT and SegelNr 123 it is "AUT", four blanks and "123".
  EXPECT_EQ(store->Getkey(u"M 1", u"Nat+Segelnr"), u"         7");
  store->Setkey(u"M 1", u"Nation", 0, 0, QStringLiteral("AUT"));
  store->Setkey(u"M 1", u"SegelNr", 0, 0, QStringLiteral("123"));
  EXPECT_EQ(store->Getkey(u"M 1", u"Nat+Segelnr"), u"AUT    123");
  // The join prints every collected message if the check fails.
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(u'\n').toStdString();
}

TEST_F(RaceFileKeys, SetkeyStoresCanonicalEscapedValues) {
  auto store = open("");
  // Reads the stored text through document().value, so each check shows the escaped form that goes
  // to disk rather than what Getkey decodes; nullptr means the key line is gone.
  const auto raw = [&](const char16_t* key) {
    const QString* value = store->document().value(u"M 1", key);
    return value == nullptr ? QStringLiteral("<absent>") : *value;
  };
  store->Setkey(u"M 1", u"Notiz", 0, 0, QStringLiteral("Zeile 1\r\nZeile 2"));
  // CR and LF are stored as "#13#10" so the value stays on one INI line, and Getkey turns them
  // back.
  EXPECT_EQ(raw(u"Notiz"), u"Zeile 1#13#10Zeile 2");
  EXPECT_EQ(store->Getkey(u"M 1", u"Notiz"), u"Zeile 1\r\nZeile 2");

  store->Setkey(u"M 1", u"Bootsname", 0, 0, QStringLiteral("  a\u00FFb\u00FEc\t "));
  // Blanks and the tab at both ends are trimmed, and the two separator characters inside a single
  // value become blanks.
  EXPECT_EQ(raw(u"Bootsname"), u"a b c");

  store->Setkey(u"M 1", u"Zielzeit", 3, 0, QStringLiteral("10:00:00"));
  // Writing item 3 leaves items 0 to 2 empty, so three U+00FF come before "10:00:00".
  EXPECT_EQ(raw(u"Zielzeit"), QStringLiteral("\u00FF\u00FF\u00FF10:00:00"));
  store->Setkey(u"M 1", u"Zielzeit", 3, 0, QString());
  // Clearing the only filled item removes the whole key line instead of leaving bare separators
  // behind.
  EXPECT_EQ(raw(u"Zielzeit"), u"<absent>");

  store->Setkey(u"M 1", u"MitSpi", 0, 0, QStringLiteral("Y"));  // the default
  EXPECT_EQ(raw(u"MitSpi"), u"<absent>");

  // A line break inside a number key must not split the INI line.
  store->Setkey(u"M 1", u"Zeitkorr", 1, 0, QStringLiteral("1\n5"));
  // Item 1 of a number key: the LF becomes "#10", and one U+00FF stands for the empty item 0.
  EXPECT_EQ(raw(u"Zeitkorr"), QStringLiteral("\u00FF1#105"));
  store->Setkey(u"M 1", u"Bootslaenge", 0, 0, QStringLiteral("7,5"));
  // A number key stores a comma as a point: "7,5" is kept as "7.5".
  EXPECT_EQ(raw(u"Bootslaenge"), u"7.5");
}

// Bootslaenge and Zeitkorr are number keys, so a comma or an apostrophe already in the file reads
// as a point; Notiz is text and keeps "1,5" as it is.
TEST_F(RaceFileKeys, NumberKeysReadEveryDecimalMarkAsAPoint) {
  auto store = open("[M 1]\r\nBootslaenge=1,5\r\nZeitkorr=1'5\r\nNotiz=1,5\r\n");
  EXPECT_EQ(store->Getkey(u"M 1", u"Bootslaenge"), u"1.5");
  EXPECT_EQ(store->Getkey(u"M 1", u"Zeitkorr"), u"1.5");
  EXPECT_EQ(store->Getkey(u"M 1", u"Notiz"), u"1,5");
}

TEST_F(RaceFileKeys, MisuseIsReportedAndChangesNothing) {
  auto store = open("[M 1]\r\nSegelNr=7\r\n");
  // Saving first clears IsChanged, so a flag set by any case would show in the loop.
  store->savefile();
  const QByteArray before = store->document().serialize();
  struct Case {
    const char* name;
    std::function<void(TData_RaceFile&)> call;
    QStringList errors;
  };
  // Each case names the exact messages expected. The last case passes an ID holding "]" and a line
  // break, which written as a section header would start a second section.
  const Case cases[] = {
      {"empty ID",
       [](TData_RaceFile& s) { EXPECT_EQ(s.Getkey(u" ", u"SegelNr"), u""); },
       {QStringLiteral("Internal error: Empty ID given to Getkey().SegelNr")}},
      {"undefined key",
       [](TData_RaceFile& s) { EXPECT_EQ(s.Getkey(u"M 1", u"segelnr"), u""); },
       {QStringLiteral("Internal error: Key \"segelnr\" given to Getkey() is undefined.")}},
      {"two negative indexes",
       [](TData_RaceFile& s) { EXPECT_EQ(s.Getkey(u"M 1", u"SegelNr", -1, -2), u""); },
       {QStringLiteral("Internal error: Key-ID1 \"-1\" given to Getkey() is undefined."),
        QStringLiteral("Internal error: Key-ID1 \"-2\" given to Getkey() is undefined.")}},
      {"set empty ID",
       [](TData_RaceFile& s) { s.Setkey(u"", u"SegelNr", 0, 0, QStringLiteral("1")); },
       {QStringLiteral("Internal error: Empty ID given to Setkey().SegelNr")}},
      {"set undefined key",
       [](TData_RaceFile& s) { s.Setkey(u"M 1", u"Foo", 0, 0, QStringLiteral("1")); },
       {QStringLiteral("Internal error: Key \"Foo\" given to Setkey() is undefined.")}},
      {"set negative index",
       [](TData_RaceFile& s) { s.Setkey(u"M 1", u"SegelNr", 0, -1, QStringLiteral("1")); },
       {QStringLiteral("Internal error: Key-ID1 \"-1\" given to Setkey() is undefined.")}},
      {"set read-only key",
       [](TData_RaceFile& s) { s.Setkey(u"M 1", u"Nat+Segelnr", 0, 0, QStringLiteral("1")); },
       {QStringLiteral("Internal error: Readonly key cannot be set: Nat+Segelnr")}},
      {"truncate read-only key",
       [](TData_RaceFile& s) { s.Truncatekey(u"M 1", u"Nat+Segelnr", 1, 0); },
       {QStringLiteral("Key KEY_M_NatSegelnr is read only and cannot be truncated.")}},
      {"truncate undefined key",
       [](TData_RaceFile& s) { s.Truncatekey(u"M 1", u"Foo", 1, 0); },
       {QStringLiteral("Internal error: Key \"Foo\" given to Truncatekey() is undefined.")}},
      {"ID that would break the file",
       [](TData_RaceFile& s) { s.Setkey(u"M 1]\n[X", u"SegelNr", 0, 0, QStringLiteral("1")); },
       {QStringLiteral("Internal error: ID \"M 1]\n[X\" given to Setkey() is not a valid section name.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so each compares only its own messages; the serialized text and the flag
    // must also stay as they were before the loop.
    reporter.errors.clear();
    c.call(*store);
    EXPECT_EQ(reporter.errors, c.errors);
    EXPECT_EQ(store->document().serialize(), before);
    EXPECT_FALSE(store->IsChanged());
  }
}

TEST_F(RaceFileKeys, OnlyEffectiveChangesSetTheChangeFlags) {
  auto store = open("[M 1]\r\nStartNr=07\r\n");
  store->savefile();
  // Writing "7" over the stored "07" does not count as a change; neither does writing the default
  // "Y" to a participation item.
  store->Setkey(u"M 1", u"StartNr", 0, 0, QStringLiteral("7"));
  EXPECT_FALSE(store->IsChanged());
  store->Setkey(u"M 1", u"Teilnahme", 0, 1, QStringLiteral("Y"));
  EXPECT_FALSE(store->IsChanged());

  store->Setkey(u"M 1", u"Status", 1, 0, QStringLiteral("DNF"));
  EXPECT_TRUE(store->IsChanged());
  EXPECT_TRUE(store->IsChangedSinceLastFlush());
  // A flush writes the working copy only: IsChangedSinceLastFlush clears, but IsChanged still
  // compares against the saved file and stays true.
  EXPECT_TRUE(store->flushfile());
  EXPECT_TRUE(store->IsChanged());
  EXPECT_FALSE(store->IsChangedSinceLastFlush());

  store->Setkey(u"M 1", u"Status", 2, 0, QStringLiteral("DNS"));
  // Goes back to the flushed data: the Status item set after the flush is gone, while the DNF set
  // before it remains.
  store->ReturnToFlushFileData();
  EXPECT_EQ(store->Getkey(u"M 1", u"Status", 2, 0), u"");
  EXPECT_EQ(store->Getkey(u"M 1", u"Status", 1, 0), u"DNF");

  // Truncating from item 1 clears that item and counts as a change since the flush; savefile then
  // clears both flags.
  store->Truncatekey(u"M 1", u"Status", 1, 0);
  EXPECT_EQ(store->Getkey(u"M 1", u"Status", 1, 0), u"");
  EXPECT_TRUE(store->IsChangedSinceLastFlush());
  EXPECT_TRUE(store->savefile());
  EXPECT_FALSE(store->IsChanged());
  EXPECT_FALSE(store->IsChangedSinceLastFlush());
}

// AnzWf and NurKlassenwertungen are cached values that Setkey refreshes. A count of 5000 is
// limited to kMaxRaceCount, and setting Zentral_TRGTyp to "Klasse" turns on class-only scoring.
TEST_F(RaceFileKeys, MasterDataKeysRefreshTheCachedValues) {
  auto store = open("[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\n");
  EXPECT_EQ(store->AnzWf(), 3);
  store->Setkey(u"STAMMDATEN", u"anzahl_wettfahrten", 0, 0, QStringLiteral("6"));
  EXPECT_EQ(store->AnzWf(), 6);
  store->Setkey(u"STAMMDATEN", u"anzahl_wettfahrten", 0, 0, QStringLiteral("5000"));
  EXPECT_EQ(store->AnzWf(), kMaxRaceCount);  // a bad count never drives a huge loop
  EXPECT_FALSE(store->NurKlassenwertungen());
  store->Setkey(u"STAMMDATEN", u"Zentral_TRGTyp", 0, 0, QStringLiteral("Klasse"));
  EXPECT_TRUE(store->NurKlassenwertungen());
}

// The file holds only the older keys Wertungsgruppen and Teilnahme; opening it builds
// ClassesAssignedToYacht and the ParticipationsOfYacht slots from them and writes DONE under
// FormatConversions. The empty item between "G 2" and "G 5" takes no slot, so "G 5" lands in slot
// 2 and slot 3 stays empty.
TEST_F(RaceFileKeys, OlderParticipationKeysRebuildTheNewerOnes) {
  auto store = open(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\n\r\n"
      "[M 1]\r\nWertungsgruppen=\xFFG 2\xFF\xFFG 5\r\nTeilnahme=\xFF\xFEY\xFEN\r\n\r\n");
  EXPECT_EQ(store->Getkey(u"M 1", u"ClassesAssignedToYacht"), u"G 2;G 5;");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 1, 0), u"G 2");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 1, 2), u"N");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 2, 0), u"G 5");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 2, 2), u"Y");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 3, 0), u"");
  EXPECT_EQ(store->Getkey(u"FormatConversions", u"Status"), u"");
  EXPECT_EQ(*store->document().value(u"FormatConversions", u"ClassAndParticipationAssignments"), u"DONE");

  // Dropping the second slot later cuts the assignment away again.
  store->Setkey(u"M 1", u"Wertungsgruppen", 3, 0, QString());
  // Both derived keys are rebuilt after the older key changes: only "G 2;" remains, and slot 2 is
  // empty again.
  EXPECT_EQ(store->Getkey(u"M 1", u"ClassesAssignedToYacht"), u"G 2;");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 2, 0), u"");
}

TEST_F(RaceFileKeys, AnEntryWithOnlyNewerKeysKeepsItsGroupsWithoutTheConversionMarker) {
  auto store = open(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=2\r\n\r\n"
      "[M 1]\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFEN\xFF"
      "G 1\xFEY\xFEN\r\n\r\n"
      "[M 2]\r\nWertungsgruppen=\xFFG 2\r\nClassesAssignedToYacht=G 9;\r\n\r\n");
  // M 1 has only the newer keys, and they are kept as read.
  EXPECT_EQ(store->Getkey(u"M 1", u"ClassesAssignedToYacht"), u"G 1;");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 1, 0), u"G 1");
  EXPECT_EQ(store->Getkey(u"M 1", u"ParticipationsOfYacht", 1, 2), u"N");
  EXPECT_EQ(store->Getkey(u"M 2", u"ClassesAssignedToYacht"), u"G 2;");  // the older keys win where present
}

// Older certificate keys are unified at open: V1.1 in Imsbrief_Version becomes IMS1.1, and the
// ORCbrief_ values of M 2 are copied to the Imsbrief_ keys with version ORC1.1, while the
// ORCbrief_ source lines stay in the document. M 3, with V1.0, ends with an empty version. The
// conversion itself sets IsChanged.
TEST_F(RaceFileKeys, OlderCertificateKeysAreUnified) {
  auto store = open(
      "[M 1]\r\nImsbrief_Version=V1.1\r\n\r\n"
      "[M 2]\r\nORCbrief_Version=V1.1\r\nORCbrief_gp=612.3\r\nORCbrief_nat=GER\r\nImsbrief_tmf=9\r\n\r\n"
      "[M 3]\r\nORCbrief_Version=V1.0\r\n\r\n");
  EXPECT_EQ(store->Getkey(u"M 1", u"Imsbrief_Version"), u"IMS1.1");
  EXPECT_EQ(store->Getkey(u"M 2", u"Imsbrief_Version"), u"ORC1.1");
  EXPECT_EQ(store->Getkey(u"M 2", u"Imsbrief_gp"), u"612.3");
  EXPECT_EQ(store->Getkey(u"M 2", u"Imsbrief_nat"), u"GER");
  EXPECT_EQ(store->Getkey(u"M 2", u"Imsbrief_tmf"), u"");  // absent source empties the target
  EXPECT_EQ(*store->document().value(u"M 2", u"ORCbrief_gp"), u"612.3");
  EXPECT_EQ(store->Getkey(u"M 3", u"Imsbrief_Version"), u"");
  EXPECT_TRUE(store->IsChanged());
}

}  // namespace
}  // namespace trg::core

namespace trg::core {
namespace {

// Three edits whose stored text could differ from what a reread gives: a value ending in a
// separator, a value that is only a separator, and an item truncated to "a " (from "a \xFE b").
TEST_F(RaceFileKeys, WhatIsInMemoryIsWhatTheNextOpenReads) {
  // A separator at the end of a new value becomes a blank; an item cut short
  // can end in a blank: neither may differ between memory and file.
  auto store = open(
      "[M 1]\r\nNotiz=a \xFE"
      "b\r\n");
  store->Setkey(u"M 1", u"SegelNr", 0, 0, QStringLiteral("abc\u00FF"));
  store->Setkey(u"M 1", u"Bootsname", 2, 0, QStringLiteral("\u00FF"));  // only a separator: nothing
  store->Truncatekey(u"M 1", u"Notiz", 0, 1);
  ASSERT_TRUE(store->savefileAs(folder.path(QStringLiteral("copy.trg"))));
  // The trailing separator is dropped in memory as well, and the truncated "a " is trimmed to "a",
  // so the reopened file serializes exactly like the store.
  EXPECT_EQ(store->Getkey(u"M 1", u"SegelNr"), u"abc");
  EXPECT_EQ(store->Getkey(u"M 1", u"Notiz"), u"a");
  EXPECT_EQ(store->document().value(u"M 1", u"Bootsname"), nullptr);
  const auto reopened = TData_RaceFile::openDetached(folder.path(QStringLiteral("copy.trg")), reporter);
  EXPECT_EQ(reopened.store->document().serialize(), store->document().serialize());
}

}  // namespace
}  // namespace trg::core
