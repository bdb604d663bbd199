// The core's messages as the windows word them: the German of every code
// byte for byte, and values filled in one pass.
#include "core/base/message_wording.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Pairs a message, meaning a code with its ordered arguments, with the exact German text it must
// produce.
struct GermanCase {
  const char* name;
  CoreMessage message;
  QString text;
};

TEST(CoreMessage, GermanTextOfEveryCode) {
  // The rows fix the rules: missing arguments drop their placeholder, so "export without file" has
  // no trailing blank; arguments keep their own blanks (" 12 " gives two blanks); one code picks
  // its wording by argument, an empty group name giving the boat sentence and a non-empty one the
  // group sentence; FinishBeforeStart with four arguments prefixes sail and ID and joins its
  // sentences with a blank instead of "\n"; and the Text code passes its argument through, "%" and
  // "%1" included.
  const GermanCase cases[] = {
      {"export with file", {MessageCode::ExportDone, {u"a.csv"_qs}}, u"Export erfolgreich: a.csv"_qs},
      {"export without file", {MessageCode::ExportDone}, u"Export erfolgreich:"_qs},
      {"no group", {MessageCode::NoGroupSelected}, u"Keine Gruppe selektiert !"_qs},
      {"unreadable",
       {MessageCode::ExchangeUnreadableFile, {u"/x.csv"_qs}},
       u"Datei kann nicht gelesen werden: /x.csv"_qs},
      {"code not imported",
       {MessageCode::ExchangeCodeNotImported, {u"DNF"_qs, u" 12 "_qs, u"M 3"_qs}},
       u"ACHTUNG Status DNF kann nicht importiert werden!\rSegelnummer: 12  (M 3)"_qs},
      {"line without field",
       {MessageCode::ExchangeLineWithoutField, {u"3"_qs, u"9"_qs, u"abc"_qs}},
       u"Error in Line 3/9\rabc"_qs},
      {"bad place", {MessageCode::ExchangeBadPlace, {u"x"_qs, u"M 1"_qs}}, u"Kein gültiger Platz: x (M 1)"_qs},
      {"place, boat",
       {MessageCode::ExchangePlaceInTimedRace, {u"2"_qs, QString(), u"M 1"_qs}},
       u"Platz 2 angegeben, aber das Boot wird in dieser Wettfahrt nach Zielzeit gewertet (M 1)"_qs},
      {"place, group",
       {MessageCode::ExchangePlaceInTimedRace, {u"2"_qs, u"Opti"_qs, u"M 1"_qs}},
       u"Platz 2 angegeben, aber die Gruppe Opti wird in dieser Wettfahrt nach Zielzeit gewertet (M 1)"_qs},
      {"bad finish",
       {MessageCode::ExchangeBadFinishTime, {u"25:00"_qs, u"M 1"_qs}},
       u"Keine gültige Zielzeit: 25:00 (M 1)"_qs},
      {"bad day", {MessageCode::ExchangeBadDay, {u"x"_qs, u"M 1"_qs}}, u"Kein gültiger Tag: x (M 1)"_qs},
      {"unknown sail",
       {MessageCode::ExchangeUnknownSail, {u"AUT 1"_qs}},
       u"Keine Segelnummer dieser Wettfahrt: AUT 1"_qs},
      {"ambiguous sail",
       {MessageCode::ExchangeAmbiguousSail, {u"1"_qs, u"M 1, M 2"_qs}},
       u"Segelnummer 1 passt auf mehrere Boote: M 1, M 2"_qs},
      {"not in race",
       {MessageCode::ExchangeBoatNotInRace, {u"M 1"_qs}},
       u"Das Boot segelt diese Wettfahrt nicht: M 1"_qs},
      {"unknown id", {MessageCode::ExchangeUnknownId, {u"M 9"_qs}}, u"Unbekannte ID: M 9"_qs},
      {"finish before start",
       {MessageCode::FinishBeforeStart, {u"10:00:00"_qs, u"11:00:00"_qs}},
       u"Achtung: Die Zielzeit 10:00:00 liegt vor dem Start 11:00:00.\nSie wurde gespeichert; solange sie oder der "
       u"Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet werden."_qs},
      {"finish before start, boat",
       {MessageCode::FinishBeforeStart, {u"AUT 1"_qs, u"M 1"_qs, u"10:00:00"_qs, u"11:00:00"_qs}},
       u"AUT 1 (M 1): Achtung: Die Zielzeit 10:00:00 liegt vor dem Start 11:00:00. Sie wurde gespeichert; solange sie "
       u"oder der Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet werden."_qs},
      {"account",
       {MessageCode::PortalAccountUnreadable},
       u"Login oder Passwort ist gespeichert, aber nicht lesbar (nicht Base64-kodiert)! Bitte neu eingeben."_qs},
      {"login", {MessageCode::PortalLoginMissing}, u"Login oder Passwort nicht definiert!"_qs},
      {"event", {MessageCode::PortalEventIdMissing}, u"Es gibt keine RaceOffice Event ID"_qs},
      {"no series", {MessageCode::PortalNoSeriesList}, u"Bitte zuerste eine Gesamtergebnisliste erzeugen!"_qs},
      {"no result file",
       {MessageCode::PortalResultFileMissing},
       u"Ergebnisdatei existiert nicht! Bitte zuerst Ergebnis erzeugen."_qs},
      {"choose series",
       {MessageCode::PortalChooseSeriesList, {u"ro.example"_qs}},
       u"Bitte wähle Gesamtergebnisliste für die Übertragung zu ro.example!"_qs},
      {"one group",
       {MessageCode::PortalOneGroupOnly, {u"ro.example"_qs}},
       u"ACHTUNG: Es kann immer nur eine Wertungsgruppe gewählt werden für die Übertragung zu ro.example!"_qs},
      {"aborted",
       {MessageCode::PortalAborted},
       u"ABBRUCH: Bitte wenden Sie sich an den Hersteller (trg-regatta.org)."_qs},
      {"not sent", {MessageCode::PortalNotSent, {u"timeout"_qs}}, u"Ergebnisdatei ist nicht übertragen: timeout"_qs},
      {"no entry list", {MessageCode::FleetSplitNoEntryList}, u"Bitte zuerste eine Meldeliste erzeugen!"_qs},
      {"no result list", {MessageCode::FleetSplitNoResultList}, u"Bitte zuerste eine Ergebnisliste erzeugen!"_qs},
      {"group missing", {MessageCode::FleetSplitGroupMissing, {u"2"_qs}}, u"Gruppe2 ist nicht belegt"_qs},
      {"other event",
       {MessageCode::EntryFileOtherEvent, {u"A"_qs, u"B"_qs}},
       u"Die Regatta gehört zum RaceOffice Event \"A\", die Datei zum Event \"B\".\rEvent ID ersetzen und Meldungen "
       u"übernehmen?"_qs},
      {"text", {MessageCode::Text, {u"100% %1 sicher"_qs}}, u"100% %1 sicher"_qs},
  };
  // Texts must match exactly, so a \r, a \n or a blank out of place fails.
  for (const GermanCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GermanText(c.message), c.text);
  }
}

TEST(CoreMessage, ValuesAreFilledInOnePass) {
  // The first value inserts "%2" literally; since the filling is done in one pass, the inserted
  // "%2" is not itself replaced by "b".
  EXPECT_EQ(FillMessage(u"%1 und %2"_qs, {u"%2"_qs, u"b"_qs}), u"%2 und b"_qs);
  // A percent sign with no digit after it stays as written.
  EXPECT_EQ(FillMessage(u"100% von %1"_qs, {u"x"_qs}), u"100% von x"_qs);
  // A placeholder that has no value makes the whole result empty instead of leaving "%3" in the
  // text.
  EXPECT_EQ(FillMessage(u"%3"_qs, {u"a"_qs}), QString());
}

}  // namespace
}  // namespace trg::core
