// trg-cli and the result journal end to end: journal and file agree however
// a write is killed, restore gives the file back byte for byte, and history
// names each set with what it changed.
#include "core/journal/journal_diff.h"
#include "core/journal/journal_file.h"
#include "support/cli_runner.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace trg::test {
namespace {

class CliJournal : public SampleRegattaTest {
 protected:
  QString journal() const { return core::JournalPath(file()); }
  CliRun run(QStringList arguments) {
    arguments.insert(1, file());
    return runCli(arguments);
  }
  // The file is the state after the journal's last set, or, when a kill
  // came between journal and file, after the one before it.
  void expectConsistent() {
    const QByteArray bytes = folder.read(QStringLiteral("r.trg"));
    const core::JournalRead read = core::ReadJournal(journal());
    const std::vector<core::ChangeSet>& sets = read.journal.sets;
    ASSERT_FALSE(sets.empty());
    const core::FileAgreement agreement = core::AgreementOf(sets, core::Fingerprint(bytes));
    ASSERT_NE(agreement, core::FileAgreement::Outside);
    const int upTo = agreement == core::FileAgreement::Pending ? sets[sets.size() - 2].id : sets.back().id;
    const std::optional<core::IniDocument> replayed = core::ReplayJournal(sets, upTo);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->serialize(), bytes);
  }
};

TEST_F(CliJournal, JournalAndFileAgreeWhereverAWriteIsKilled) {
  const QStringList commands[] = {
      {u"set"_qs, file(), u"M 1"_qs, u"Zielzeit"_qs, u"2"_qs, u"0"_qs, u"12:00:00"_qs},
      {u"entry-new"_qs, file()},
      {u"group-new"_qs, file(), u"--name"_qs, u"Kill"_qs},
      {u"race-delete"_qs, file(), u"3"_qs},
      {u"set"_qs, file(), u"STAMMDATEN"_qs, u"regatta"_qs, u"0"_qs, u"0"_qs, u"Killed regatta"_qs},
  };
  // Once whole, so that the journal starts and the time a write takes is known.
  QElapsedTimer timer;
  timer.start();
  ASSERT_EQ(runCli(commands[0]).exitCode, 0);
  // Most of a run is the program's start: the kills fall from its later part
  // on, where it reads, journals and writes.
  const int whole = static_cast<int>(timer.elapsed());
  std::mt19937 random(46);
  constexpr int kKills = 25;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    // Each write a value of its own, so that every run changes the file.
    QStringList arguments = commands[kill % std::size(commands)];
    if (arguments.contains(u"Zielzeit"_qs)) {
      arguments.last() = QStringLiteral("12:%1:00").arg(kill, 2, 10, QLatin1Char('0'));
    } else if (arguments.first() == u"set" || arguments.first() == u"group-new") {
      arguments.last() += QString::number(kill);
    }
    QProcess process;
    process.start(QStringLiteral(TRG_CLI_PATH), arguments);
    ASSERT_TRUE(process.waitForStarted());
    QThread::msleep(std::uniform_int_distribution<int>(whole / 2, whole * 6 / 5 + 10)(random));
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished();
    expectConsistent();
  }
  // The journal goes on after every torn end.
  ASSERT_EQ(run({u"set"_qs, u"M 1"_qs, u"Zielzeit"_qs, u"2"_qs, u"0"_qs, u"13:00:00"_qs}).exitCode, 0);
  expectConsistent();
  const core::JournalRead read = core::ReadJournal(journal());
  EXPECT_TRUE(read.journal.warnings.isEmpty()) << read.journal.warnings.join(u'\n').toStdString();
}

TEST_F(CliJournal, RestoreGivesTheFileBackByteForByteAndHistoryNamesTheSets) {
  ASSERT_EQ(run({u"set"_qs, u"M 1"_qs, u"Zielzeit"_qs, u"4"_qs, u"0"_qs, u"14:52:10"_qs}).exitCode, 0);
  const QByteArray morning = folder.read(QStringLiteral("r.trg"));
  ASSERT_EQ(
      run({u"set"_qs, u"M 1"_qs, u"Zielzeit"_qs, u"4"_qs, u"0"_qs, u"14:52:40"_qs, u"--note"_qs, u"P 7"_qs}).exitCode,
      0);
  ASSERT_EQ(run({u"entry-new"_qs}).exitCode, 0);

  const CliRun history =
      run({u"history"_qs, u"--race"_qs, u"4"_qs, u"--entry"_qs, u"M 1"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(history.exitCode, 0) << history.err.toStdString();
  const QJsonArray sets = QJsonDocument::fromJson(history.out.toUtf8()).array();
  ASSERT_EQ(sets.size(), 2);
  const QJsonObject corrected = sets[1].toObject();
  EXPECT_EQ(corrected[u"note"].toString(), u"P 7"_qs);
  EXPECT_TRUE(corrected[u"source"].toString().startsWith(u"trg-cli set M 1 Zielzeit 4 0 14:52:40"_qs));
  const QJsonObject change = corrected[u"changes"].toArray()[0].toObject();
  EXPECT_EQ(change[u"old"].toString(), u"14:52:10"_qs);
  EXPECT_EQ(change[u"new"].toString(), u"14:52:40"_qs);
  EXPECT_EQ(change[u"text"].toString(), u"AUT 743, Wettfahrt 4: Zielzeit 14:52:10 → 14:52:40"_qs);

  const CliRun text = run({u"history"_qs, u"--sail"_qs, u"AUT743"_qs});
  EXPECT_TRUE(text.out.contains(u"    AUT 743, Wettfahrt 4: Zielzeit 14:52:10 → 14:52:40\n"_qs))
      << text.out.toStdString();

  const CliRun restore = run({u"restore"_qs, u"--to"_qs, QString::number(sets[0].toObject()[u"id"].toInt())});
  ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
  EXPECT_TRUE(restore.err.isEmpty()) << restore.err.toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), morning);
  EXPECT_EQ(run({u"restore"_qs, u"--to"_qs, u"999"_qs}).exitCode, 2);
}

}  // namespace
}  // namespace trg::test
