// Another writer's changes taken into the regatta in memory: what only the
// file changed is taken, what both changed is a conflict decided as asked.
#include "core/store/regatta_merge.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Parses an INI text from a literal. Each call gives a new document, so every merge below starts
// from unchanged inputs.
IniDocument document(const char* text) { return IniDocument::parse(QByteArray(text)); }

// `base` is the file as both sides last saw it. Each case compares our in-memory version and the
// file's current version against it, section by section and key by key.
TEST(RegattaMerge, TakesTheOtherWritersChangesAndAsksOnlyWhereBothChangedOnePlace) {
  const char* base =
      "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
      "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n";
  struct Case {
    const char* name;
    const char* ours;
    const char* theirs;
    QStringList conflicts;  // "section key"
    const char* merged;     // theirs winning the conflicts; ours winning when `kept` is set
    const char* kept = nullptr;
  };
  // Worked cases: if we add Status and the file changes Zielzeit, both changes are kept without a
  // question. If both change Zielzeit to different values, that is one conflict. If both write
  // "Winter", there is no conflict. With counters of 4 here and 3 in the file, the merge keeps 4
  // and appends the file's new M 3 after our M 4. A section deleted in the file and changed here
  // gives one conflict with an empty key, listed as "M 2 ". A section deleted here and left alone
  // in the file stays deleted, while the file's other changes, such as the regatta name, are
  // taken.
  const Case cases[] = {
      {"different keys of one entry",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\nStatus=DNF\r\n[M 2]\r\nSegelNr=2\r\n",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:05:00\r\n[M 2]\r\nSegelNr=2\r\n",
       {},
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:05:00\r\nStatus=DNF\r\n[M 2]\r\nSegelNr=2\r\n"},
      {"the same key",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:01:00\r\n[M 2]\r\nSegelNr=2\r\n",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:05:00\r\n[M 2]\r\nSegelNr=2\r\n",
       {"M 1 Zielzeit"},
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:05:00\r\n[M 2]\r\nSegelNr=2\r\n",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:01:00\r\n[M 2]\r\nSegelNr=2\r\n"},
      {"the same value on both sides is no conflict",
       "[STAMMDATEN]\r\nregatta=Winter\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n",
       "[STAMMDATEN]\r\nregatta=Winter\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n",
       {},
       "[STAMMDATEN]\r\nregatta=Winter\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n"},
      {"a new entry in the file, another one here: the counter takes the higher number",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=4\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n[M 4]\r\nSegelNr=4\r\n",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=3\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n[M 3]\r\n",
       {},
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=4\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n[M 4]\r\nSegelNr=4\r\n[M 3]\r\n"},
      {"an entry deleted in the file and left alone here",
       base,
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n",
       {},
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n"},
      {"an entry deleted in the file and changed here is one question for the whole entry",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=22\r\n",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n",
       {"M 2 "},
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=22\r\n"},
      {"an entry deleted here and left alone in the file stays deleted",
       "[STAMMDATEN]\r\nregatta=Herbst\r\n[Counter]\r\nMeldungen=2\r\n[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n",
       "[STAMMDATEN]\r\nregatta=Frühjahr\r\n[Counter]\r\nMeldungen=2\r\n"
       "[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n[M 2]\r\nSegelNr=2\r\n",
       {},
       "[STAMMDATEN]\r\nregatta=Frühjahr\r\n[Counter]\r\nMeldungen=2\r\n[M 1]\r\nSegelNr=1\r\nZielzeit=12:00:00\r\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const IniDocument before = document(base);
    const IniDocument theirs = document(row.theirs);
    QStringList conflicts;
    // MergeConflicts takes our version, the base and the file's version in that order. It only
    // reports conflicts and changes nothing.
    for (const MergeConflict& conflict : MergeConflicts(document(row.ours), before, theirs)) {
      conflicts.append(conflict.section + u' ' + conflict.key);
    }
    EXPECT_EQ(conflicts, row.conflicts);
    IniDocument merged = document(row.ours);
    // With true, the file's value wins each conflict. With false, ours wins. Changes made on only
    // one side are taken either way.
    MergeOtherWriter(merged, before, theirs, true);
    // The expected text is parsed and serialized too, so only content is compared and not line
    // endings or layout.
    EXPECT_EQ(merged.serialize(), document(row.merged).serialize());
    IniDocument kept = document(row.ours);
    MergeOtherWriter(kept, before, theirs, false);
    // Where there is no conflict, the answer makes no difference, so cases without `kept` expect
    // the same result as `merged`.
    EXPECT_EQ(kept.serialize(), document(row.kept != nullptr ? row.kept : row.merged).serialize());
  }
}

TEST(RegattaMerge, TheQuestionNamesEachPlaceWithBothValues) {
  // Each conflict holds section, key, our value and the file's value. std::nullopt as the file's
  // value stands for a section deleted in the file, and the question wording for it has no key.
  const QString question = OtherWriterQuestion(
      {{u"M 1"_qs, u"Zielzeit"_qs, u"12:01:00"_qs, u"12:05:00"_qs}, {u"M 2"_qs, QString(), QString(), std::nullopt}});
  EXPECT_TRUE(question.contains(u"[M 1] Zielzeit: hier \"12:01:00\", in der Datei \"12:05:00\""_qs))
      << question.toStdString();
  EXPECT_TRUE(question.contains(u"[M 2]: hier geändert, in der Datei gelöscht"_qs)) << question.toStdString();
  // The question always ends by saying what yes and no do.
  EXPECT_TRUE(question.endsWith(u"JA übernimmt die Werte aus der Datei, NEIN behält die Werte von hier."_qs));
}

}  // namespace
}  // namespace trg::core
