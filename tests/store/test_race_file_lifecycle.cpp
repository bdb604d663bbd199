// Opening, the working copy, flushing and saving of the regatta file store.
#include "core/store/race_file.h"

#include "core/store/ini_file.h"
#include "core/store/regatta_locks.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <thread>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Shared tail of the working-copy questions; the tests compare whole question texts, so the
// wording, umlauts included, must match exactly.
const QString kWorkingCopyQuestionTail = QStringLiteral(
    "\nDrücken Sie JA, wenn das System mit den temporären Dateien geladen werden soll und nicht durch "
    "einen anderen Benutzer geöffnet ist.\nDrücken Sie NEIN, wenn die Datei aktuell durch einen anderen "
    "Benutzer geöffnet ist.");

// start rebuilds the questioner from the scripted answers, which are used in order, before
// constructing the store; actualInTrgIni reads [Files] Actual from trg.ini in the same folder.
class RaceFileLifecycle : public ::testing::Test {
 protected:
  std::unique_ptr<TData_RaceFile> start(const QStringList& arguments, std::deque<bool> answers = {}) {
    questioner = test::ScriptedQuestioner(std::move(answers));
    return std::make_unique<TData_RaceFile>(StoreContext{folder.path(), reporter, questioner}, arguments);
  }
  QString actualInTrgIni() const {
    return IniFile(folder.path(QStringLiteral("trg.ini")))
        .readString(QStringLiteral("Files"), QStringLiteral("Actual"));
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  test::ScriptedQuestioner questioner;
};

// The order of choice: an existing argument file, with its extension replaced by .trg; else the
// trg.ini Actual file if it still exists; else noname.trg. The choice is written back to Actual,
// and a .~trg working copy exists while the store lives.
TEST_F(RaceFileLifecycle, StartChoosesArgumentThenLastFileThenNoname) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n");
  folder.write(QStringLiteral("b.trg"), "[STAMMDATEN]\r\nregatta=B\r\n");
  struct Case {
    const char* name;
    QStringList arguments;
    QString lastFile;  // trg.ini [Files] Actual before the start
    QString expected;
  };
  const Case cases[] = {
      {"argument",
       {folder.path(QStringLiteral("a.trg"))},
       folder.path(QStringLiteral("b.trg")),
       QStringLiteral("a.trg")},
      {"argument extension replaced", {folder.path(QStringLiteral("a.txt"))}, {}, QStringLiteral("a.trg")},
      {"missing argument file falls back to last",
       {folder.path(QStringLiteral("x.trg"))},
       folder.path(QStringLiteral("b.trg")),
       QStringLiteral("b.trg")},
      {"no argument", {}, folder.path(QStringLiteral("b.trg")), QStringLiteral("b.trg")},
      {"last file gone", {}, folder.path(QStringLiteral("gone.trg")), QStringLiteral("noname.trg")},
      {"no trg.ini entry", {}, {}, QStringLiteral("noname.trg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(IniFile(folder.path(QStringLiteral("trg.ini")))
                     .writeString(QStringLiteral("Files"), QStringLiteral("Actual"), c.lastFile));
    {
      auto store = start(c.arguments);
      EXPECT_EQ(store->filename(), folder.path(c.expected));
      EXPECT_EQ(actualInTrgIni(), folder.path(c.expected));
      EXPECT_TRUE(folder.exists(QString(c.expected).replace(QStringLiteral(".trg"), QStringLiteral(".~trg"))));
    }
    EXPECT_FALSE(folder.exists(QStringLiteral("a.~trg")));
    EXPECT_FALSE(folder.exists(QStringLiteral("b.~trg")));
    EXPECT_FALSE(folder.exists(QStringLiteral("noname.trg")));  // a fresh noname file is only created on save
  }
  EXPECT_EQ(reporter.errors, QStringList());
}

// A missing .trg argument asks first. No falls back to the last file in trg.ini; Yes creates the
// file holding a single blank and records it in trg.ini.
TEST_F(RaceFileLifecycle, MissingRegattaNamedAtStartIsStartedAfterAsking) {
  folder.write(QStringLiteral("b.trg"), "[STAMMDATEN]\r\nregatta=B\r\n");
  ASSERT_FALSE(
      IniFile(folder.path(QStringLiteral("trg.ini")))
          .writeString(QStringLiteral("Files"), QStringLiteral("Actual"), folder.path(QStringLiteral("b.trg"))));
  const QString neu = folder.path(QStringLiteral("neu.trg"));
  {
    auto store = start({neu}, {false});
    EXPECT_EQ(questioner.asked,
              QStringList{QStringLiteral("Datei existiert nicht: ") + neu + QStringLiteral("\nNeue Regatta anlegen?")});
    EXPECT_EQ(store->filename(), folder.path(QStringLiteral("b.trg")));
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("neu.trg")));
  {
    auto store = start({neu}, {true});
    EXPECT_EQ(store->filename(), neu);
    EXPECT_EQ(actualInTrgIni(), neu);
  }
  EXPECT_EQ(folder.read(QStringLiteral("neu.trg")), QByteArray(" "));
  // Another extension is no request for a new regatta: no question.
  auto store = start({folder.path(QStringLiteral("x.txt"))}, {true});
  EXPECT_EQ(questioner.asked, QStringList());
  EXPECT_EQ(store->filename(), neu);
  EXPECT_EQ(reporter.errors, QStringList());
}

TEST_F(RaceFileLifecycle, EndingWithoutQuestionsKeepsOnlyUnsavedWork) {
  // The saved text already carries both conversion markers, so opening it changes nothing by
  // itself.
  const QByteArray saved =
      "[STAMMDATEN]\r\nregatta=A\r\n\r\n[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\n"
      "CertificatesIMSORCunificationV2=DONE\r\n\r\n";
  struct Case {
    const char* name;
    QString value;  // typed before the end; empty types nothing
    bool kept;
  };
  const Case cases[] = {
      {"nothing typed", {}, false},
      {"typed", QStringLiteral("B"), true},
      {"typed and typed back", QStringLiteral("A"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(QStringLiteral("a.trg"), saved);
    {
      auto store = start({folder.path(QStringLiteral("a.trg"))});
      if (!c.value.isEmpty()) {
        // The flush puts X into the working copy; the value written afterwards decides whether the
        // data still differ from a.trg, and "A" matches it again.
        store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("X"));
        store->flushfile();
        store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, c.value);
      }
      EXPECT_TRUE(store->endWithoutQuestions());
    }
    // endWithoutQuestions never writes the .trg file; the working copy survives only when it holds
    // unsaved work.
    EXPECT_EQ(folder.read(QStringLiteral("a.trg")), saved);
    EXPECT_EQ(folder.exists(QStringLiteral("a.~trg")), c.kept);
    if (c.kept) {
      EXPECT_TRUE(folder.read(QStringLiteral("a.~trg")).contains("regatta=" + c.value.toUtf8()));
    }
    // Removed so the next case starts without a left-over working copy.
    QFile::remove(folder.path(QStringLiteral("a.~trg")));
  }
}

// With no argument and no trg.ini entry, the sample regatta in the folder is opened instead of
// noname.trg.
TEST_F(RaceFileLifecycle, FirstStartShowsTheSampleRegatta) {
  folder.write(QStringLiteral("sample-regatta.trg"), "[STAMMDATEN]\r\nregatta=Herbstpreis\r\n");
  auto store = start({});
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("sample-regatta.trg")));
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"regatta"), u"Herbstpreis");
}

TEST_F(RaceFileLifecycle, LeftOverWorkingCopyIsRecoveredOnlyWhenTheUserSaysYes) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=saved\r\n");
  folder.write(QStringLiteral("a.~trg"), "[STAMMDATEN]\r\nregatta=unsaved\r\n");
  {
    // Yes loads the left-over working copy, marks it changed, and savefile then writes it into
    // a.trg.
    auto store = start({folder.path(QStringLiteral("a.trg"))}, {true});
    EXPECT_EQ(questioner.asked, QStringList{QStringLiteral("Es wurden temporäre Daten zur TalvoNG-Datei gefunden.") +
                                            kWorkingCopyQuestionTail});
    EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"regatta"), u"unsaved");
    EXPECT_TRUE(store->IsChanged());
    EXPECT_TRUE(store->savefile());
  }
  EXPECT_TRUE(folder.read(QStringLiteral("a.trg")).contains("regatta=unsaved"));

  // No: another user has the file open; a free noname file is used instead.
  folder.write(QStringLiteral("a.~trg"), "[STAMMDATEN]\r\nregatta=theirs\r\n");
  folder.write(QStringLiteral("noname.trg"), "");
  // noname.trg is already taken, so the store moves on to noname1.trg with empty data and leaves
  // the other user's a.~trg as it was.
  auto store = start({folder.path(QStringLiteral("a.trg"))}, {false});
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("noname1.trg")));
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"regatta"), u"");
  EXPECT_EQ(folder.read(QStringLiteral("a.~trg")), QByteArray("[STAMMDATEN]\r\nregatta=theirs\r\n"));
}

TEST_F(RaceFileLifecycle, OpenOrNewfileCreatesMissingFilesAndLeavesTheOldOne) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n");
  auto store = start({folder.path(QStringLiteral("a.trg"))});
  // A path without an extension gets .trg. The file is created with one blank, the old working
  // copy is removed, and Actual is updated.
  ASSERT_TRUE(store->OpenOrNewfile(folder.path(QStringLiteral("new"))));
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("new.trg")));
  EXPECT_EQ(folder.read(QStringLiteral("new.trg")), QByteArray(" "));
  EXPECT_TRUE(folder.exists(QStringLiteral("new.~trg")));
  EXPECT_FALSE(folder.exists(QStringLiteral("a.~trg")));
  EXPECT_EQ(actualInTrgIni(), folder.path(QStringLiteral("new.trg")));

  folder.write(QStringLiteral("a.~trg"), "[STAMMDATEN]\r\nregatta=A2\r\n");
  // The planted a.~trg leads to one question, worded for a file opened later rather than at start;
  // no answer was scripted, and the store ends on noname.trg.
  ASSERT_TRUE(store->OpenOrNewfile(folder.path(QStringLiteral("a.trg"))));
  EXPECT_EQ(questioner.asked.size(), 1);
  EXPECT_TRUE(questioner.asked.front().startsWith(u"Es wurden temporäre Daten zur Regattadatei gefunden.\n"));
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("noname.trg")));
}

// Reopening the file already open needs no question, since its working copy belongs to this store;
// a.trg is read again, so the flushed change is dropped.
TEST_F(RaceFileLifecycle, ReopeningTheOpenFileReadsItAgainWithoutAsking) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n");
  auto store = start({folder.path(QStringLiteral("a.trg"))});
  store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("dropped"));
  ASSERT_TRUE(store->flushfile());
  ASSERT_TRUE(store->OpenOrNewfile(folder.path(QStringLiteral("a.trg"))));
  EXPECT_EQ(questioner.asked, QStringList());
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("a.trg")));
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"regatta"), u"A");
}

// The working copy of an older file is written before its conversions run:
// going back to it converts again rather than losing them.
TEST_F(RaceFileLifecycle, GoingBackToTheWorkingCopyKeepsTheFormatConversions) {
  // The file lacks both conversion markers, so opening it runs both conversions.
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n\r\n[M 1]\r\nSegelNr=1\r\n");
  auto store = start({folder.path(QStringLiteral("a.trg"))});
  store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("dropped"));
  store->ReturnToFlushFileData();
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"regatta"), u"A");
  for (const QStringView marker : {u"ClassAndParticipationAssignments", u"CertificatesIMSORCunificationV2"}) {
    const QString* done = store->document().value(u"FormatConversions", marker);
    ASSERT_NE(done, nullptr) << marker.toString().toStdString();
    EXPECT_EQ(*done, u"DONE");
  }
}

// The .xyz extension becomes .trg; the working copy moves with the file, a.trg keeps the old data,
// and Actual names the new file.
TEST_F(RaceFileLifecycle, SaveAsMovesTheWorkingCopy) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n");
  auto store = start({folder.path(QStringLiteral("a.trg"))});
  store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("B"));
  ASSERT_TRUE(store->savefileAs(folder.path(QStringLiteral("b.xyz"))));
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("b.trg")));
  EXPECT_FALSE(folder.exists(QStringLiteral("a.~trg")));
  EXPECT_TRUE(folder.exists(QStringLiteral("b.~trg")));
  EXPECT_FALSE(store->IsChanged());
  EXPECT_TRUE(folder.read(QStringLiteral("b.trg")).contains("regatta=B"));
  EXPECT_TRUE(folder.read(QStringLiteral("a.trg")).contains("regatta=A"));
  EXPECT_EQ(actualInTrgIni(), folder.path(QStringLiteral("b.trg")));
}

TEST_F(RaceFileLifecycle, FailedWritesAreReportedAndNothingIsMarkedWritten) {
  QDir(folder.path()).mkdir(QStringLiteral("sub"));
  folder.write(QStringLiteral("sub/a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n");
  auto store = start({folder.path(QStringLiteral("sub/a.trg"))});
  store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("B"));
  // Removing the folder makes every later write fail.
  ASSERT_TRUE(QDir(folder.path(QStringLiteral("sub"))).removeRecursively());

  // Flush, save and save-as each report one error, three in all, the first naming the working
  // copy; no flag is cleared and the file name stays.
  EXPECT_FALSE(store->flushfile());
  EXPECT_TRUE(store->IsChangedSinceLastFlush());
  EXPECT_FALSE(store->savefile());
  EXPECT_TRUE(store->IsChanged());
  EXPECT_FALSE(store->savefileAs(folder.path(QStringLiteral("sub/c.trg"))));
  EXPECT_EQ(store->filename(), folder.path(QStringLiteral("sub/a.trg")));
  EXPECT_EQ(reporter.errors.size(), 3);
  EXPECT_TRUE(reporter.errors.front().contains(u"a.~trg"));

  // The data are still there: saving elsewhere succeeds.
  EXPECT_TRUE(store->savefileAs(folder.path(QStringLiteral("c.trg"))));
  EXPECT_TRUE(folder.read(QStringLiteral("c.trg")).contains("regatta=B"));
}

// A detached store makes no working copy and never touches trg.ini; a missing file gives no store
// and an error that names it.
TEST_F(RaceFileLifecycle, DetachedStoreMakesNoWorkingCopyAndLeavesTrgIniAlone) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\nregatta=A\r\n");
  auto opened = TData_RaceFile::openDetached(folder.path(QStringLiteral("a.trg")), reporter);
  ASSERT_TRUE(opened.store);
  EXPECT_FALSE(folder.exists(QStringLiteral("a.~trg")));
  opened.store->Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("B"));
  EXPECT_TRUE(opened.store->savefile());
  opened.store.reset();
  EXPECT_TRUE(folder.read(QStringLiteral("a.trg")).contains("regatta=B"));
  EXPECT_FALSE(folder.exists(QStringLiteral("a.~trg")));
  EXPECT_FALSE(folder.exists(QStringLiteral("trg.ini")));

  const auto missing = TData_RaceFile::openDetached(folder.path(QStringLiteral("none.trg")), reporter);
  EXPECT_FALSE(missing.store);
  EXPECT_TRUE(missing.error.contains(u"none.trg"));
}

TEST_F(RaceFileLifecycle, TheOpenLockTellsAnOpenFileFromAWorkingCopyLeftByACrash) {
  folder.write(QStringLiteral("open.trg"), "[STAMMDATEN]\r\n");
  folder.write(QStringLiteral("crashed.trg"), "[STAMMDATEN]\r\n");
  folder.write(QStringLiteral("crashed.~trg"), "[STAMMDATEN]\r\nregatta=recover me\r\n");
  // QLockFile's format: pid, application name, host name; no process has this pid.
  folder.write(QStringLiteral("crashed.trg.open.lock"), "999999999\ntrg\n\n");
  auto store = start({folder.path(QStringLiteral("open.trg"))});
  EXPECT_TRUE(folder.exists(QStringLiteral("open.~trg")));
  EXPECT_TRUE(OpenLockIsLive(folder.path(QStringLiteral("open.trg"))));
  EXPECT_FALSE(OpenLockIsLive(folder.path(QStringLiteral("crashed.trg"))));
  store.reset();
  EXPECT_FALSE(OpenLockIsLive(folder.path(QStringLiteral("open.trg"))));
  EXPECT_FALSE(folder.exists(QStringLiteral("open.trg.open.lock")));
}

// Two threads each open, change and save the same file twenty times. While a store is open for
// Change, a probe of the write lock with zero timeout finds it busy; at the end every write of
// both threads is in the file and the write lock file is gone.
TEST_F(RaceFileLifecycle, TwoWritersAtOnceKeepEveryChange) {
  folder.write(QStringLiteral("a.trg"), "[STAMMDATEN]\r\n");
  const QString file = folder.path(QStringLiteral("a.trg"));
  constexpr int kWrites = 20;
  const auto writer = [&](const QString& prefix) {
    test::RecordingReporter own;
    for (int i = 1; i <= kWrites; ++i) {
      auto opened = TData_RaceFile::openDetached(file, own, TData_RaceFile::DetachedUse::Change);
      ASSERT_TRUE(opened.store) << opened.error.toStdString();
      EXPECT_TRUE(RegattaLock(WriteLockPath(file), std::chrono::milliseconds(0)).busy());
      opened.store->Setkey(prefix + QString::number(i), u"SegelNr", 0, 0, QString::number(i));
      ASSERT_TRUE(opened.store->savefile());
    }
  };
  std::thread first(writer, QStringLiteral("A "));
  std::thread second(writer, QStringLiteral("B "));
  first.join();
  second.join();
  auto opened = TData_RaceFile::openDetached(file, reporter);
  ASSERT_TRUE(opened.store);
  for (const char* prefix : {"A ", "B "}) {
    for (int i = 1; i <= kWrites; ++i) {
      EXPECT_EQ(opened.store->Getkey(QString::fromLatin1(prefix) + QString::number(i), u"SegelNr"), QString::number(i));
    }
  }
  EXPECT_FALSE(folder.exists(QStringLiteral("a.trg.write.lock")));
}

}  // namespace
}  // namespace trg::core
