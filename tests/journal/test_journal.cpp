// The result journal: every save journaled so that each state replays byte
// for byte and undoes to the one before, a file changed outside the program
// recognised, a set cut short by a crash ignored, undo and redo chosen over
// a session, and the change list's texts.
#include "core/base/atomic_file.h"
#include "core/journal/journal_diff.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_history.h"
#include "core/journal/journal_undo.h"
#include "core/journal/regatta_journal.h"
#include "core/store/race_file.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace trg::test {
namespace {

using core::ChangeKind;
using core::TData_RaceFile;

const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=4\r\n\r\n"
    "[M 1]\r\nSegelNr=4128\r\nNation=AUT\r\nZielzeit=\xFF\xFF\xFF\xFF"
    "14:52:10\r\nStatus=\xFF\xFF"
    "DNF\r\n\r\n"
    "[M 2]\r\nSegelNr=99\r\nNation=GER\r\n\r\n"
    "[Counter]\r\nMeldungen=2\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Each test gets a fresh temporary folder holding kRegatta as r.trg. change() runs one edit
// through a store with a journal attached and saves it. sets() reads back whatever the journal
// beside the file holds.
class Journal : public ::testing::Test {
 protected:
  // The file is written before any store opens it, so the first save of every test finds this
  // content and records it as the journal's starting state.
  void SetUp() override { folder.write(QStringLiteral("r.trg"), kRegatta); }
  QString file() const { return folder.path(QStringLiteral("r.trg")); }

  // One command's change, saved as trg-cli saves it.
  void change(const std::function<void(TData_RaceFile&)>& edit) {
    // The Change use opens the file for one edit; when opening fails the store is empty and error
    // carries the reason, which the assertion prints.
    auto opened = TData_RaceFile::openDetached(file(), reporter, TData_RaceFile::DetachedUse::Change);
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    // The journal has to be attached before the edit and the save, so that savefile records the
    // edit as a change set.
    opened.store->setJournal(std::make_shared<core::RegattaJournal>(QStringLiteral("test")));
    edit(*opened.store);
    ASSERT_TRUE(opened.store->savefile());
  }
  std::vector<core::ChangeSet> sets() const {
    // JournalPath derives the journal's path from the race file's path. A read error fails the
    // test without stopping it, and whatever sets were read are still returned.
    const core::JournalRead read = core::ReadJournal(core::JournalPath(file()));
    EXPECT_FALSE(read.error);
    return read.journal.sets;
  }

  TempFolder folder;
  RecordingReporter reporter;
};

// Six edits cover both directions of each kind of key change: a value replaced, a key removed and
// added back, a whole entry added and deleted, and a value emptied.
TEST_F(Journal, EveryStateReplaysByteForByteAndUndoesToTheOneBefore) {
  const std::vector<std::pair<const char*, std::function<void(TData_RaceFile&)>>> steps{
      {"finish time corrected", [](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 4, 0, u"14:52:40"_qs); }},
      {"code cleared (key removed)", [](TData_RaceFile& s) { s.Setkey(u"M 1", u"Status", 2, 0, {}); }},
      {"code set again (key back at the end)", [](TData_RaceFile& s) { s.Setkey(u"M 1", u"Status", 3, 0, u"DNS"_qs); }},
      {"new entry", [](TData_RaceFile& s) { s.Setkey(s.NewMeldungID(), u"SegelNr", 0, 0, u"7"_qs); }},
      {"entry deleted", [](TData_RaceFile& s) { s.DeleteID(u"M 2"); }},
      {"sail number cleared", [](TData_RaceFile& s) { s.Setkey(u"M 1", u"SegelNr", 0, 0, {}); }},
  };
  // states[i] is the file after i saves. Because the journal's first set is the start, states[i]
  // lines up with journal[i].
  std::vector<QByteArray> states{kRegatta};
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    change(step);
    states.push_back(folder.read(QStringLiteral("r.trg")));
  }
  const std::vector<core::ChangeSet> journal = sets();
  // Six steps give seven sets: the start plus one per save.
  ASSERT_EQ(journal.size(), steps.size() + 1);  // the start and one set per save
  EXPECT_EQ(journal.front().kind, ChangeKind::Start);
  for (std::size_t i = 0; i < journal.size(); ++i) {
    SCOPED_TRACE(i);
    // Replaying up to a set's id must rebuild exactly the file that save wrote, including the CRLF
    // line ends and the bytes outside ASCII in kRegatta.
    std::optional<core::IniDocument> replayed = core::ReplayJournal(journal, journal[i].id);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->serialize(), states[i]);
    EXPECT_EQ(journal[i].fingerprint, core::Fingerprint(states[i]));
    if (i > 0) {
      // Applying set i backwards to state i must give state i-1. For example, undoing set 1 gives
      // back the file before the finish time was corrected.
      core::ApplyChangeSet(*replayed, journal[i], core::ApplyDirection::ToOld);
      EXPECT_EQ(replayed->serialize(), states[i - 1]);
    }
  }
}

TEST_F(Journal, AFileChangedOutsideTheProgramIsRecordedWithWhatDiffers) {
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 4, 0, u"14:52:40"_qs); });
  QByteArray edited = folder.read(QStringLiteral("r.trg"));
  // The edit goes straight to the file, bypassing the program, so the journal's last fingerprint
  // no longer matches it.
  edited.replace("SegelNr=99", "SegelNr=98");
  folder.write(QStringLiteral("r.trg"), edited);
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 3, 0, u"12:00:00"_qs); });

  const std::vector<core::ChangeSet> journal = sets();
  // The four sets are the start, the first change, the outside edit found at the second save, and
  // the second change.
  ASSERT_EQ(journal.size(), 4u);
  const core::ChangeSet& outside = journal[2];
  EXPECT_EQ(outside.kind, ChangeKind::Outside);
  ASSERT_EQ(outside.keys.size(), 1u);
  EXPECT_EQ(outside.keys[0].section, u"M 2"_qs);
  EXPECT_EQ(outside.keys[0].oldValue, u"99"_qs);
  EXPECT_EQ(outside.keys[0].newValue, u"98"_qs);
  // A full replay matches the file only if the outside set carries the 99 → 98 difference.
  EXPECT_EQ(core::ReplayJournal(journal)->serialize(), folder.read(QStringLiteral("r.trg")));
}

TEST_F(Journal, ASetCutShortByACrashIsIgnoredAndDroppedByTheNextWrite) {
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 4, 0, u"14:52:40"_qs); });
  const QString path = core::JournalPath(file());
  const QByteArray whole = folder.read(QStringLiteral("r.trg.journal"));
  // Each tail is appended to the intact journal to leave an unfinished last set. One tail is a
  // torn line; the other is a set header whose key lines are missing or incomplete.
  const struct {
    const char* name;
    QByteArray tail;
  } cases[] = {
      {"torn last line", "set\t3\tchange\t2026"},
      {"header without its keys", "set\t3\tchange\ta\tb\tu\th\ts\t\t0\tf\tf\tcp1252 crlf\t2\nkey\tM 1\tZielzeit\t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(core::WriteFileAtomically(path, whole + c.tail));
    const core::JournalRead read = core::ReadJournal(path);
    EXPECT_EQ(read.journal.sets.size(), 2u);
    EXPECT_FALSE(read.journal.warnings.isEmpty());
    // validEnd is the byte length of the intact journal, so reading stops just before the torn
    // tail. The two sets kept are the start and the first change.
    EXPECT_EQ(read.journal.validEnd, whole.size());
  }
  // This save writes after the intact part. The tail is gone, so the read brings no warnings and
  // finds exactly one new set.
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 3, 0, u"12:00:00"_qs); });
  const core::JournalRead read = core::ReadJournal(path);
  EXPECT_TRUE(read.journal.warnings.isEmpty());
  EXPECT_EQ(read.journal.sets.size(), 3u);
  EXPECT_EQ(core::ReplayJournal(read.journal.sets)->serialize(), folder.read(QStringLiteral("r.trg")));
}

TEST_F(Journal, ASetRecordedButNeverWrittenIsVoidedByTheNextWrite) {
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 4, 0, u"14:52:40"_qs); });
  const QByteArray before = folder.read(QStringLiteral("r.trg"));
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 4, 0, u"15:00:00"_qs); });
  folder.write(QStringLiteral("r.trg"), before);  // as a kill between journal and file leaves it
  // Pending means the file's fingerprint matches the state before the journal's last set, so that
  // set was recorded but its file was never written.
  EXPECT_EQ(core::AgreementOf(sets(), core::Fingerprint(before)), core::FileAgreement::Pending);
  change([](TData_RaceFile& s) { s.Setkey(u"M 1", u"Zielzeit", 3, 0, u"12:00:00"_qs); });
  const std::vector<core::ChangeSet> journal = sets();
  // The voided set is gone, so three sets remain. The new set is numbered 4 even though only three
  // exist, so the voided set's number is not given out again.
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal.back().id, 4);
  EXPECT_EQ(core::ReplayJournal(journal)->serialize(), folder.read(QStringLiteral("r.trg")));
}

TEST(JournalUndo, ChoosesTheLastChangeToUndoAndTheLastUndoToRedo) {
  // Builds a bare set with only an id, a kind and, for Undo and Redo, the id of the set it refers
  // to.
  const auto set = [](int id, ChangeKind kind, int ref = 0) {
    core::ChangeSet s;
    s.id = id;
    s.kind = kind;
    s.ref = ref;
    return s;
  };
  const struct {
    const char* name;
    std::vector<core::ChangeSet> session;
    std::optional<int> undo;
    std::optional<int> redo;
  } cases[] = {
      {"nothing yet", {}, std::nullopt, std::nullopt},
      {"two changes", {set(5, ChangeKind::Change), set(6, ChangeKind::Change)}, 6, std::nullopt},
      {"one undone", {set(5, ChangeKind::Change), set(6, ChangeKind::Change), set(7, ChangeKind::Undo, 6)}, 5, 7},
      {"undone and redone",
       {set(5, ChangeKind::Change), set(6, ChangeKind::Undo, 5), set(7, ChangeKind::Redo, 6)},
       7,
       std::nullopt},
      {"a new change drops the redo",
       {set(5, ChangeKind::Change), set(6, ChangeKind::Undo, 5), set(7, ChangeKind::Change)},
       7,
       std::nullopt},
      {"markers and saves do not count",
       {set(5, ChangeKind::Change), set(6, ChangeKind::Publish), set(7, ChangeKind::Saved)},
       5,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const core::UndoChoices choices = core::UndoChoicesOf(c.session);
    EXPECT_EQ(choices.undo, c.undo);
    EXPECT_EQ(choices.redo, c.redo);
  }
  // A redo's text is the undone text with its "Rückgängig" lead replaced by "Wiederholen".
  EXPECT_EQ(core::UndoSource(ChangeKind::Redo, u"Rückgängig: Wettfahrt: Zielzeit"_qs),
            u"Wiederholen: Wettfahrt: Zielzeit"_qs);
}

TEST_F(Journal, TheChangeListNamesBoatRaceAndItemAndFilters) {
  // One save changes two boats in different races, and a second save sets a master key, so each
  // filter below must keep exactly one item.
  change([](TData_RaceFile& s) {
    s.Setkey(u"M 1", u"Zielzeit", 4, 0, u"14:52:40"_qs);
    s.Setkey(u"M 2", u"Zielzeit", 3, 0, u"13:00:00"_qs);
  });
  change([](TData_RaceFile& s) { s.Setkey(u"STAMMDATEN", u"OeSV_PW", 0, 0, u"geheim"_qs); });
  const std::vector<core::ChangeSet> journal = sets();
  // The current file is passed to the history so items can be named by nation and sail number, as
  // "AUT 4128".
  const core::IniDocument now = core::IniDocument::parse(folder.read(QStringLiteral("r.trg")));
  const auto texts = [&](const core::HistoryFilter& filter) {
    QStringList lines;
    for (const core::HistorySet& set : core::SelectHistory(journal, now, filter)) {
      for (const core::HistoryItem& item : set.items) {
        lines.append(core::HistoryItemText(item));
      }
    }
    return lines;
  };
  core::HistoryFilter race;
  race.race = 4;
  EXPECT_EQ(texts(race), QStringList{u"AUT 4128, Wettfahrt 4: Zielzeit 14:52:10 → 14:52:40"_qs});
  core::HistoryFilter sail;
  // Lower case and no space between nation and number still match GER 99.
  sail.sail = u"ger99"_qs;
  // "–" marks a key that had no earlier value.
  EXPECT_EQ(texts(sail), QStringList{u"GER 99, Wettfahrt 3: Zielzeit – → 13:00:00"_qs});
  core::HistoryFilter master;
  master.entry = u"STAMMDATEN"_qs;
  // This key's value is shown as eight asterisks, not as "geheim" and not at its own length of
  // six.
  EXPECT_EQ(texts(master), QStringList{u"STAMMDATEN: OeSV_PW – → ********"_qs});
}

}  // namespace
}  // namespace trg::test
