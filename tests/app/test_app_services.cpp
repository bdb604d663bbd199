// The pieces of the desktop program that need no window: the numeric edit
// control's number, the command guard, the single-instance lock, and the
// checks on files the main window opens.
#include "core/app/command_guard.h"
#include "core/app/program_files.h"
#include "core/app/single_instance.h"
#include "core/base/enhanced_edit_number.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace trg::core {
namespace {

// Each case passes the locale's own decimal mark, so a point and a comma must read alike on either
// system; the pair is the value and its integer part. "-7,9" gives -7, cut toward zero rather than
// -8. "1.234,50" reads the point as grouping. "3000000000" is past the int range and, like empty
// or non-numeric text, gives {0, 0} as a whole.
TEST(EnhancedNumber, ReadsEitherDecimalMark) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  struct Case {
    const char* name;
    QString text;
    QLocale locale;
    EnhancedNumber expected;
  };
  const Case cases[] = {
      {"point on a comma system", QStringLiteral("12.5"), german, {12.5, 12}},
      {"comma on a comma system", QStringLiteral("12,5"), german, {12.5, 12}},
      {"comma on a point system", QStringLiteral("12,5"), english, {12.5, 12}},
      {"blanks around", QStringLiteral("  3,25 "), german, {3.25, 3}},
      {"empty", QString(), german, {0, 0}},
      {"negative truncates toward zero", QStringLiteral("-7,9"), german, {-7.9, -7}},
      {"thousands as formatted here", QStringLiteral("1.234,50"), german, {1234.5, 1234}},
      {"not a number", QStringLiteral("abc"), german, {0, 0}},
      {"beyond the integer range", QStringLiteral("3000000000"), german, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // decimalPoint() returns a string; its first character is the mark passed on.
    const QString decimal = c.locale.decimalPoint();
    EXPECT_EQ(ReadEnhancedNumber(c.text, decimal.front(), c.locale), c.expected);
  }
  // A window that sets "," as the user's mark on a point system.
  EXPECT_EQ(ReadEnhancedNumber(QStringLiteral("2,5"), u',', english), (EnhancedNumber{2.5, 2}));
}

TEST(EnhancedNumber, Formats) {
  const QLocale german(QLocale::German, QLocale::Germany);
  // ffNumber groups thousands and shows exactly 2 digits. ffFixed below drops the grouping,
  // ffGeneral drops trailing zeros (0.5 is "0,5"), and NaN shows as empty text.
  EXPECT_EQ(FormatEnhancedValue(1, TFloatFormat::ffNumber, 8, 2, german), u"1,00");
  EXPECT_EQ(FormatEnhancedValue(1234.5, TFloatFormat::ffNumber, 8, 2, german), u"1.234,50");
  EXPECT_EQ(FormatEnhancedValue(1234.5, TFloatFormat::ffFixed, 8, 1, german), u"1234,5");
  EXPECT_EQ(FormatEnhancedValue(0.5, TFloatFormat::ffGeneral, 8, 2, german), u"0,5");
  EXPECT_EQ(FormatEnhancedValue(std::nan(""), TFloatFormat::ffNumber, 8, 2, german), u"");
  // The second argument is a zero-padded width: width 2 gives "07", width 0 adds no padding.
  EXPECT_EQ(FormatEnhancedInt(7, 2), u"07");
  EXPECT_EQ(FormatEnhancedInt(7, 0), u"7");
  // Only the text before the first line break or tab is kept, so a clipboard holding several lines
  // or cells pastes its first value.
  EXPECT_EQ(PastableText(QStringLiteral("12,5\r\nzweite Zeile")), u"12,5");
  EXPECT_EQ(PastableText(QStringLiteral("4\t5")), u"4");
}

// RunGuarded returns false when the callable throws and reports the caption, the message and the
// "(TRG_Main)" suffix. A thrown int has no message and is reported as "unknown error"; a normal
// return reports nothing.
TEST(CommandGuard, TurnsAnErrorIntoTheCommandsMessage) {
  test::RecordingReporter reporter;
  EXPECT_TRUE(RunGuarded(reporter, QStringLiteral("Create Gruppen:"), [] {}));
  EXPECT_FALSE(RunGuarded(reporter, QStringLiteral("Create Gruppen:"), [] { throw std::runtime_error("kaputt"); }));
  EXPECT_FALSE(RunGuarded(reporter, QStringLiteral("Create TRGView:"), [] { throw 42; }));
  EXPECT_EQ(reporter.errors, (QStringList{QStringLiteral("Create Gruppen: kaputt (TRG_Main)"),
                                          QStringLiteral("Create TRGView: unknown error (TRG_Main)")}));
}

TEST(SingleInstance, SecondLockFailsUntilTheFirstEnds) {
  test::TempFolder folder;
  // The lock lives in TalvoNG.lock in the given folder, as the QLockFile below shows by failing on
  // that same file.
  auto first = std::make_unique<SingleInstanceLock>(folder.path());
  EXPECT_TRUE(first->acquired());
  // What a second start sees: the lock names a live process.
  QLockFile other(folder.path(QStringLiteral("TalvoNG.lock")));
  EXPECT_FALSE(other.tryLock(0));
  // Destroying the first lock releases the file, so a fresh lock on the folder then succeeds.
  first.reset();
  EXPECT_TRUE(SingleInstanceLock(folder.path()).acquired());
}

TEST(SingleInstance, LockOfACrashedRunDoesNotBlock) {
  test::TempFolder folder;
  // QLockFile's format: pid, application name, host name; no process has this pid.
  folder.write(QStringLiteral("TalvoNG.lock"), "999999999\ntrg\n\n");
  // The lock must be taken although the file exists, because the process it records is not
  // running.
  EXPECT_TRUE(SingleInstanceLock(folder.path()).acquired());
}

TEST(SingleInstance, LaterStartHandsItsFileToTheRunningProgram) {
  test::TempFolder folder;
  // A socket file left by an earlier run must not make listen() fail.
  folder.write(QStringLiteral("TalvoNG.socket"), "left by a crashed run");
  SingleInstanceLock running(folder.path());
  QStringList opened;
  ASSERT_TRUE(running.listen([&opened](const QString& file) { opened.append(file); }));
  // A name a line-based hand-over could break.
  const QString file = QStringLiteral("/tmp/Sommer preis\nä#1.trg");
  // The hand-over runs on another thread because the listener is served by this thread's event
  // loop, which the loop below pumps every 10 ms until the result is ready.
  auto handed =
      std::async(std::launch::async, [&folder, &file] { return HandFileToRunningProgram(folder.path(), file); });
  while (handed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(handed.get());
  // The name must arrive once and unchanged, with its newline, blank and umlaut.
  EXPECT_EQ(opened, QStringList{file});
}

TEST(SingleInstance, NobodyListeningTakesNoFile) {
  test::TempFolder folder;
  const SingleInstanceLock running(folder.path());  // holds the lock but does not listen
  // The lock is held but nothing listens, so the hand-over must report failure instead of claiming
  // the file was opened.
  EXPECT_FALSE(HandFileToRunningProgram(folder.path(), QStringLiteral("/tmp/a.trg"), 500));
}

// Only the first argument counts. None gives an empty name, a relative one is resolved against the
// given working folder, and later arguments are ignored.
TEST(SingleInstance, FileToHandOver) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString expected;
  };
  const Case cases[] = {
      {"no argument", {}, {}},
      {"relative", {QStringLiteral("neu.trg")}, QStringLiteral("/work/regatten/neu.trg")},
      {"absolute", {QStringLiteral("/daten/a.trg"), QStringLiteral("x")}, QStringLiteral("/daten/a.trg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileToHandOver(c.arguments, QStringLiteral("/work/regatten")), c.expected);
  }
}

// RegattaFileProblem returns nothing for a usable file and otherwise a message; only its fixed
// start is compared, since the path follows it. The cases set the rules: a blank file is a new
// regatta, content must begin with [STAMMDATEN], the name must end in .trg even when the content
// is right, and mayCreate allows a missing file but not a missing folder.
TEST(ProgramFiles, RegattaFileProblems) {
  test::TempFolder folder;
  folder.write(QStringLiteral("good.trg"), "\xEF\xBB\xBF[STAMMDATEN]\r\nregatta=x\r\n");
  folder.write(QStringLiteral("blank.trg"), " ");
  folder.write(QStringLiteral("picture.trg"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0", 11));
  folder.write(QStringLiteral("notes.trg"), "Einkaufsliste\r\n[STAMMDATEN]\r\n");
  folder.write(QStringLiteral("notes.txt"), "[STAMMDATEN]\r\n");
  folder.write(QStringLiteral("locked.trg"), "[STAMMDATEN]\r\n");
  QFile::setPermissions(folder.path(QStringLiteral("locked.trg")), QFile::Permissions());
  // Emptying the permissions blocks an ordinary user but not root, so whether this open succeeds
  // decides what the last case expects.
  const bool runningAsRoot = QFile(folder.path(QStringLiteral("locked.trg"))).open(QIODevice::ReadOnly);
  struct Case {
    const char* name;
    QString file;
    bool mayCreate;
    std::optional<QString> problem;
  };
  const Case cases[] = {
      {"a regatta file", QStringLiteral("good.trg"), false, std::nullopt},
      {"a new (blank) regatta file", QStringLiteral("blank.trg"), false, std::nullopt},
      {"a missing file for New", QStringLiteral("new.trg"), true, std::nullopt},
      {"a missing file for Open", QStringLiteral("new.trg"), false, QStringLiteral("Datei existiert nicht: ")},
      {"binary data", QStringLiteral("picture.trg"), false, QStringLiteral("Keine Regattadatei: ")},
      {"some text", QStringLiteral("notes.trg"), false, QStringLiteral("Keine Regattadatei: ")},
      {"another extension", QStringLiteral("notes.txt"), false, QStringLiteral("Keine Regattadatei (*.trg): ")},
      {"a folder", QStringLiteral("missing/x.trg"), true, QStringLiteral("Im Ordner kann nicht geschrieben werden: ")},
      {"unreadable", QStringLiteral("locked.trg"), false,
       runningAsRoot ? std::nullopt : std::optional(QStringLiteral("Datei kann nicht gelesen werden: "))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QString> problem = RegattaFileProblem(folder.path(c.file), c.mayCreate);
    // ASSERT rather than EXPECT: if the presence differs, *c.problem below would read an empty
    // optional.
    ASSERT_EQ(problem.has_value(), c.problem.has_value()) << problem.value_or(QString()).toStdString();
    if (problem) {
      EXPECT_TRUE(problem->startsWith(*c.problem)) << problem->toStdString();
    }
  }
}

TEST(ProgramFiles, NewsText) {
  test::TempFolder folder;
  // With no README.TXT, and then with an empty one, the news stays hidden.
  EXPECT_FALSE(ReadNewsText(folder.path()).visible);
  folder.write(QStringLiteral("README.TXT"), "");
  EXPECT_FALSE(ReadNewsText(folder.path()).visible);
  folder.write(QStringLiteral("README.TXT"), "Neu: Flottenteilung\r\nM\xFChlsee\r\n");  // Windows-1252
  const NewsText news = ReadNewsText(folder.path());
  EXPECT_TRUE(news.visible);
  // The byte written for ü decodes to ü, and the CRLF line ends are kept.
  EXPECT_EQ(news.text, u"Neu: Flottenteilung\r\nMühlsee\r\n");
}

}  // namespace
}  // namespace trg::core
