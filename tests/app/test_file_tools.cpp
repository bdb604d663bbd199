// The file tools on an open regatta: the file split, the race lines and
// checks of the copy/delete window, and what the main window shows.
#include "core/app/file_split.h"
#include "core/app/main_window_view.h"
#include "core/races/race_copy_delete.h"
#include "core/store/race_file_lists.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Three groups: "Laser" (G 1), "Yardstick" (G 2) and "Alle Jollen" (G 3),
// which includes G 1.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nregatta=Herbstpreis\xFEJollen\r\nyachtclub=SC M\xFChlsee\r\nVerband=OeSV\r\n"
    "ueberschrift=\xFF"
    "2026-09-19\xFF"
    "2026-09-20\r\nanzahl_wettfahrten=3\r\n"
    "wettfahrtname=\xFF"
    "1. Wettfahrt\xFF"
    "2. Wettfahrt\xFF"
    "3. Wettfahrt\r\n"
    "wettfahrtgruppenkennzeichen=\xFF\xFF"
    "A\r\n\r\n"
    "[G 1]\r\nName=Laser\r\nGruppenSortierkriterium=0\r\n\r\n"
    "[G 2]\r\nName=Yardstick\r\nGruppenSortierkriterium=1\r\n\r\n"
    "[G 3]\r\nName=Alle Jollen\r\nGruppenSortierkriterium=2\r\nincludes=1\xFFG 1\r\n\r\n"
    "[M 1]\r\nSegelNr=1\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 2]\r\nSegelNr=2\r\nClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\r\n\r\n"
    "[M 3]\r\nSegelNr=3\r\nClassesAssignedToYacht=G 3;\r\nParticipationsOfYacht=\xFFG 3\r\n\r\n"
    "[M 4]\r\nSegelNr=4\r\nClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\r\n\r\n"
    "[Counter]\r\nMeldungen=4\r\nGruppen=3\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Each test writes a fresh r.trg and opens it. entriesOf opens a written file on its own, apart
// from the open regatta, and lists its entry ids through TData_Meldeliste with empty filters.
class FileTools : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(QStringLiteral("r.trg"), kRegatta);
    racefile = std::make_unique<TData_RaceFile>(StoreContext{folder.path(), reporter, questioner},
                                                QStringList{folder.path(QStringLiteral("r.trg"))});
  }
  QStringList entriesOf(const QString& file) {
    auto opened = TData_RaceFile::openDetached(folder.path(file), reporter);
    EXPECT_TRUE(opened.store) << opened.error.toStdString();
    TData_Meldeliste list(*opened.store);
    list.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
    return list.ids();
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  test::ScriptedQuestioner questioner;
  std::unique_ptr<TData_RaceFile> racefile;
};

// The same open file is split three times, so a split must leave it intact. In the data above G 3
// includes G 1, so its file keeps M 1 (in G 1) and M 3 (in G 3) but not the Yardstick entries; an
// empty group keeps all four. CountFileSplit agrees: 4 entries in all, 2 for G 3.
TEST_F(FileTools, SplitKeepsTheGroupAndTheGroupsItIncludes) {
  struct Case {
    const char* name;
    QString group;
    QString file;
    QStringList kept;
  };
  const Case cases[] = {
      {"one group",
       QStringLiteral("G 2"),
       QStringLiteral("yardstick.trg"),
       {QStringLiteral("M 2"), QStringLiteral("M 4")}},
      {"with an included group",
       QStringLiteral("G 3"),
       QStringLiteral("jollen.trg"),
       {QStringLiteral("M 1"), QStringLiteral("M 3")}},
      {"no group keeps every entry",
       QString(),
       QStringLiteral("alle.trg"),
       {QStringLiteral("M 1"), QStringLiteral("M 2"), QStringLiteral("M 3"), QStringLiteral("M 4")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileSplitOutcome outcome = SplitRegattaFile(*racefile, c.group, folder.path(c.file), reporter);
    EXPECT_TRUE(outcome.done) << outcome.error.toStdString();
    EXPECT_EQ(outcome.kept, c.kept.size());
    EXPECT_EQ(entriesOf(c.file), c.kept);
  }
  EXPECT_EQ(CountFileSplit(*racefile, QStringLiteral("G 3")).total, 4);
  EXPECT_EQ(CountFileSplit(*racefile, QStringLiteral("G 3")).inGroup, 2);
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(u'\n').toStdString();
}

TEST_F(FileTools, SplitLosesNothingOfTheOpenFile) {
  racefile->Setkey(u"M 2", u"SegelNr", 0, 0, QStringLiteral("222"));  // typed, not saved
  const FileSplitOutcome outcome =
      SplitRegattaFile(*racefile, QStringLiteral("G 2"), folder.path(QStringLiteral("split.trg")), reporter);
  ASSERT_TRUE(outcome.done) << outcome.error.toStdString();
  // The open file and its unsaved change stay; the split file has the change too.
  EXPECT_EQ(racefile->filename(), folder.path(QStringLiteral("r.trg")));
  EXPECT_TRUE(racefile->IsChanged());
  EXPECT_EQ(racefile->Getkey(u"M 2", u"SegelNr"), u"222");
  EXPECT_TRUE(racefile->document().hasSection(u"M 1"));
  // The file on disk is byte for byte as written in SetUp, so the split did not save the open
  // file.
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), kRegatta);
  // The split file took the unsaved sail number.
  EXPECT_TRUE(folder.read(QStringLiteral("split.trg")).contains("SegelNr=222"));
  // No file with the .~trg extension is left beside the target.
  EXPECT_FALSE(folder.exists(QStringLiteral("split.~trg")));
}

// SplitTargetFile turns the chosen name into a .trg path in the folder, so taken.txt becomes
// taken.trg. An existing target is refused with its full path after a newline, whether it is the
// open file or another. A group that is no longer in the file is refused by its section name.
TEST_F(FileTools, SplitRefusals) {
  folder.write(QStringLiteral("taken.trg"), "[STAMMDATEN]\r\n");
  struct Case {
    const char* name;
    QString group;
    QString target;
    QString error;
  };
  const Case cases[] = {
      {"the prefilled name is the open file", QStringLiteral("G 1"),
       SplitTargetFile(folder.path(), QStringLiteral("r.trg")),
       QStringLiteral("Datei existiert bereits!\n") + folder.path(QStringLiteral("r.trg"))},
      {"an existing file under the .trg name", QStringLiteral("G 1"),
       SplitTargetFile(folder.path(), QStringLiteral("taken.txt")),
       QStringLiteral("Datei existiert bereits!\n") + folder.path(QStringLiteral("taken.trg"))},
      {"a group deleted meanwhile", QStringLiteral("G 9"), folder.path(QStringLiteral("new.trg")),
       QStringLiteral("Gruppe existiert nicht mehr: G 9")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileSplitOutcome outcome = SplitRegattaFile(*racefile, c.group, c.target, reporter);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.error, c.error);
  }
  // None of the refusals created new.trg or touched the existing taken.trg.
  EXPECT_FALSE(folder.exists(QStringLiteral("new.trg")));
  EXPECT_EQ(folder.read(QStringLiteral("taken.trg")), QByteArray("[STAMMDATEN]\r\n"));
}

// A missing subfolder makes the split fail with a message and leaves no file behind.
TEST_F(FileTools, SplitIntoAFolderThatCannotBeWrittenWritesNothing) {
  const FileSplitOutcome outcome =
      SplitRegattaFile(*racefile, QStringLiteral("G 1"), folder.path(QStringLiteral("missing/new.trg")), reporter);
  EXPECT_FALSE(outcome.done);
  EXPECT_FALSE(outcome.error.isEmpty());
  EXPECT_FALSE(folder.exists(QStringLiteral("missing/new.trg")));
}

TEST_F(FileTools, RaceLinesAndChecks) {
  // Each line is "number:name"; race 2 carries "(A)", and the others carry no mark.
  const QStringList lines = RaceListLines(*racefile);
  EXPECT_EQ(lines, (QStringList{QStringLiteral("1:1. Wettfahrt"), QStringLiteral("2:2. Wettfahrt (A)"),
                                QStringLiteral("3:3. Wettfahrt")}));
  struct Case {
    const char* name;
    RaceCommandCheck check;
    std::optional<QString> refusal;
    QString question;
  };
  // Race numbers start at 1, and 0 means none chosen. Deleting race 2 asks with its line. A copy
  // needs a target other than its source, and copying 1 to 3 asks with both lines. A refusal
  // leaves the question empty.
  const Case cases[] = {
      {"delete none", CheckRaceDelete(lines, 0), QStringLiteral("Keine Wettfahrt ausgewählt ?"), {}},
      {"delete race 2", CheckRaceDelete(lines, 2), std::nullopt, QStringLiteral("2:2. Wettfahrt (A)\nlöschen ? ")},
      {"copy without target", CheckRaceCopy(lines, 1, 0), QStringLiteral("Keine Wettfahrt ausgewählt!"), {}},
      {"copy onto itself", CheckRaceCopy(lines, 2, 2), QStringLiteral("nicht möglich ?"), {}},
      {"copy 1 to 3", CheckRaceCopy(lines, 1, 3), std::nullopt,
       QStringLiteral("1:1. Wettfahrt\nKopieren \n3:3. Wettfahrt?")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.check.refusal, c.refusal);
    EXPECT_EQ(c.check.question, c.question);
  }
}

TEST_F(FileTools, MainWindowView) {
  // The view is read from the open file. The caption adds the path, the club's ü is decoded from
  // the file's bytes, and the two dates are joined by " - ". The status line joins club and
  // Verband.
  const MainWindowView view = ComputeMainWindowView(*racefile);
  EXPECT_EQ(view.caption, QStringLiteral("Talvo Regatta Scoring: ") + folder.path(QStringLiteral("r.trg")));
  EXPECT_EQ(view.club, u"SC Mühlsee");
  EXPECT_EQ(view.regattaName, u"Herbstpreis Jollen");
  EXPECT_EQ(view.dates, u"2026-09-19 - 2026-09-20");
  EXPECT_EQ(view.entryCount, 4);
  EXPECT_EQ(view.statusClub, u"SC Mühlsee - OeSV");
  // The catalogue default is on; only "Y" counts.
  EXPECT_TRUE(view.groups);
  // A lowercase "y" is not "Y", so the flag goes off.
  racefile->Setkey(u"STAMMDATEN", u"Zentral_Gruppen", 0, 0, QStringLiteral("y"));
  EXPECT_FALSE(ComputeMainWindowView(*racefile).groups);
}

}  // namespace
}  // namespace trg::core
